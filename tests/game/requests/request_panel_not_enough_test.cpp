// The edges of the request panel's stamina row (a tier beyond its pictures, a class without
// boxes), and the not-enough path of the panel: a blocked request never shows the panel; the toast
// names the hint and the ring points at what needs attention (the first builder for a heal or a
// farmer without a farm), an automatic one only lets the group go; a not-enough tap inside the
// open panel keeps the group on the panel; the hint builder points only while the camera follows
// requests or a tutorial runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_stamina_dot.h"
#include "game/units/stamina.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "tests/support/request_panel_view.h"
#include "tests/support/unit_fixture.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Request_Panel;
using game::Worker_Group;
using game::Worker_Group_Type;

// Builds a panel with just the parts the not-enough path and the stamina row touch, and records
// every toast and ring it raises, so a test can check both what was said and where it pointed.
class RequestPanelNotEnoughTest : public testing_support::Unit_Fixture {
protected:
    void SetUp() override {
        Unit_Fixture::SetUp();
        panel = &testing_support::AddRequestPanel(world(), [](Request_Panel& p, const auto& view) {
            p.action.root = view.Object("Action");
            p.healing.root = view.Object("Healing");
            p.objStaminaHint = view.Object("Stamina Hint");
            p.txtStaminaHint = {view.Text("Hint")};
            // Only two pictures, so a tier from 2 upwards already lies past the end of the row.
            p.imgsHeaderWoodcutterTire = {view.Image("Tired 0"), view.Image("Tired 1")};
        });
        Request_Panel::onNotEnoughCost.Add([this](const std::string& text) { toasts.push_back(text); });
        Request_Panel::onHintArea.Add([this](eng::Vec3 at, float range, float) { rings.push_back({at, range}); });
    }
    // The place is given to the first worker, since that is whose position a ring is compared
    // with. Adding the group to King_Groups is what lets the panel find a builder it was never
    // handed.
    Worker_Group& Group(Worker_Group_Type type, eng::Vec3 at) {
        Worker_Group& g = MakeGroup(type);
        g.m_FirstWorkers()->transform().SetPosition(at);
        game::King_Groups::Of(world()).worker_Groups.emplace_back(&g);
        return g;
    }
    // Sends a request in through the handler for a tapped bubble. The group is marked as using the
    // panel beforehand, so a false flag afterwards proves that the panel let it go.
    void Open(Worker_Group& g, bool isAuto, int farmTier, bool isHealing, const std::string& hint) {
        g.isUsingRequestPanel = true;
        game::Request request;
        request.worker_Group = &g;
        request.farmTier = farmTier;
        request.isHealing = isHealing;
        request.hint = hint;
        panel->Worker_Group_Hover_onTapToOrder(isAuto, &g, testing_support::BubbleOf(g), request);
    }

    struct Ring {
        eng::Vec3 at;
        float range;
    };
    Request_Panel* panel = nullptr;
    std::vector<std::string> toasts;
    std::vector<Ring> rings;
};

TEST_F(RequestPanelNotEnoughTest, ABlockedRequestTellsWhyPointsAtTheBuilderAndLetsTheGroupGo) {
    struct Case {
        const char* name;
        bool withBuilder;
        bool isAuto;
        bool isHealing;  // else a farmer without a farm
        const char* toast;
    };
    // Each row gives the obstacle, whether a builder exists to point at, and the toast; a null
    // toast marks the automatic request, which must stay silent and show no ring although a
    // builder is there.
    const Case cases[] = {
        {"farmer without a farm", true, false, false, Request_Panel::kNeedMoreFarm},
        {"heal without a house", true, false, true, Request_Panel::kNeedMoreHouse},
        {"no builder to point at", false, false, false, Request_Panel::kNeedMoreFarm},
        {"automatic: only let go", true, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the groups of the row before. Otherwise the third row, which needs a village
        // without a builder, would still find an earlier one.
        game::King_Groups::Of(world()).worker_Groups.clear();
        toasts.clear();
        rings.clear();
        Tuning().isAutomaticOrder = c.isAuto;
        // The builder stands away from the origin, where the asking group is, so a ring on the
        // wrong group would not match.
        game::Worker_Group* builder = c.withBuilder ? &Group(Worker_Group_Type::Builder, {6, 0, -3}) : nullptr;
        Worker_Group& g = Group(c.isHealing ? Worker_Group_Type::Woodcutter : Worker_Group_Type::Farmer, {0, 0, 0});
        // The heal row passes farm tier 0 and an empty hint, so its toast about houses has to come
        // from the panel. The farmer rows carry their reason in both the tier and the hint.
        Open(g, c.isAuto, c.isHealing ? 0 : Request_Panel::kFarmTierNoFarm, c.isHealing,
             c.isHealing ? std::string() : std::string(Request_Panel::kNeedMoreFarm));
        // These three hold for every row, automatic or not: nothing opens, and the group is
        // neither held nor healing.
        EXPECT_FALSE(panel->IsShow());
        EXPECT_FALSE(g.isUsingRequestPanel);
        EXPECT_FALSE(g.isHealingStamina);
        if (!c.toast) {
            EXPECT_TRUE(toasts.empty());
            EXPECT_TRUE(rings.empty());
            continue;
        }
        EXPECT_EQ(toasts, (std::vector<std::string>{c.toast}));
        // Without a builder the toast still appears, but there is nothing to circle.
        if (!builder) {
            EXPECT_TRUE(rings.empty());
            continue;
        }
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_EQ(rings[0].at, builder->m_FirstWorkers()->transform().position());
        EXPECT_FLOAT_EQ(rings[0].range, Request_Panel::kFocusRange);
    }
}

TEST_F(RequestPanelNotEnoughTest, ANotEnoughTapInTheOpenPanelKeepsTheGroupOnThePanelUntilDeclined) {
    Worker_Group& g = Group(Worker_Group_Type::Woodcutter, {0, 0, 0});
    // The request is filled in by hand and the panel shown directly, because a blocked request
    // that comes in through the bubble never shows it.
    panel->request.worker_Group = &g;
    panel->worker_Group_Hover = testing_support::BubbleOf(g);
    panel->quote.holdingResources = {nodes[0]};
    panel->request.hint = Request_Panel::kForceNotEnough;
    g.isUsingRequestPanel = true;
    panel->ShowPanel();
    // Inside the open panel this tap neither closes it nor raises a toast, and the group stays
    // claimed. Only the decline further down releases it.
    panel->OnNotEnoughBtnTap();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(g.isUsingRequestPanel) << "the panel still holds the group's request";
    EXPECT_TRUE(toasts.empty());
    panel->OnActionNoBtnTap();
    EXPECT_FALSE(g.isUsingRequestPanel);
}

TEST_F(RequestPanelNotEnoughTest, TheHintBuilderPointsOnlyWhileTheCameraFollowsRequestsOrATutorialRuns) {
    struct Case {
        bool isDone, workerHintOn;
        bool points;
    };
    // The ring is expected when the first tutorial is not done or the worker hint is on. With the
    // tutorial done and the hint off, the second case, it must stay away.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.isDone) + std::to_string(c.workerHintOn));
        rings.clear();
        game::Tutorial_State::isDone = c.isDone;
        game::Tutorial_State::isTutorialWorkerOn = c.workerHintOn;
        // The range given here has to come back unchanged in the ring.
        panel->OnHintBuilder({1, 0, 2}, 3);
        ASSERT_EQ(rings.size(), c.points ? 1u : 0u);
        if (c.points) {
            EXPECT_FLOAT_EQ(rings[0].range, 3);
        }
    }
}

TEST_F(RequestPanelNotEnoughTest, ATierBeyondTheRowsPicturesShowsNoneAndAClassWithoutBoxesReadsFull) {
    save->unlockedFeatures.emplace_back(game::Unlock_List::NameOf(game::Unlock_List::Unlock_Type::stamina));
    // A reference and not a copy, so the changes made to the rows and boxes further down reach the
    // list that the panel reads.
    game::Stamina_List& list = design->game_Database->stamina_List;
    auto& dots = world().CreateEntity("Dots").AddComponent<game::Request_Panel_Stamina_Dot>();
    // Given a known value so the fill can be compared with it after parsing.
    dots.staminaDotRed.color = eng::Color{1, 0, 0, 1};
    for (int i = 0; i < 2; ++i) {
        eng::Entity& dot = world().CreateEntity("Dot", &dots.transform());
        dots.objDots.emplace_back(&dot);
        dots.imgDotsFill.emplace_back(&world().CreateEntity("Fill", &dot.transform()).AddComponent<eng::Image>());
    }
    Worker_Group& g = Group(Worker_Group_Type::Woodcutter, {0, 0, 0});
    game::Stamina::Of(g)->Initialize(false);
    panel->request.worker_Group = &g;
    // The full row numbered far past the two pictures and the two dots.
    list.datas.front().staminaId = 9;
    // The tier is one less than the id, so id 9 is tier 8, while the pictures end at index 1. All
    // of them must be hidden and none read past the end; the dots still take their colour from the
    // tier.
    panel->ParseStamina(false);
    EXPECT_EQ(panel->staminaData.staminaId, 9);
    for (const auto& image : panel->imgsHeaderWoodcutterTire) EXPECT_FALSE(image->entity().activeSelf());
    EXPECT_EQ(dots.imgDotsFill[0]->color, (eng::Color{1, 0, 0, 1})) << "tier 8 is red";
    EXPECT_EQ(panel->txtStaminaHint.front()->text, list.staminaHintLv0);
    dots.DeplateStaminaDot();  // 6 boxes, 2 slots: the last slot, not past it
    // A class with no boxes: nothing divides by its maximum of 0; it reads full.
    list.datas.front().staminaId = 1;
    // Set before the hunters' stamina is initialised, so that they start out with a maximum of 0.
    list.boxDatas.hunter = 0;
    Worker_Group& hunters = Group(Worker_Group_Type::Hunter, {0, 0, 0});
    hunters.entity().SetName("Hunters");
    game::Stamina::Of(hunters)->Initialize(false);
    panel->request.worker_Group = &hunters;
    panel->ParseStamina(false);
    // The first row has its id of 1 back, and a class with no boxes must land on that full row
    // rather than on an empty one.
    EXPECT_EQ(panel->staminaData.staminaId, 1);
    EXPECT_FALSE(panel->objStaminaHint->activeSelf()) << "full: no hint";
}

}  // namespace
