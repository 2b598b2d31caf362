// What the request panel tells the player, in the real play scene on world 1: a request the
// storage cannot pay shows its not-enough form, is not accepted by a tap and is declined by
// automatic ordering; for each kind of request the sentence quotes the amounts and the icons
// beside it, and the cost row shows exactly what accepting takes; the panel's buttons answer at
// once, and a double tap decides once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/currency_type_helper.h"
#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost_hint.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/longest_panel_texts.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Currency_Type;
using game::Request_Panel;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 2929;

bool Shows(const eng::Ref<eng::Entity>& e) { return e && e->activeInHierarchy(); }

class RequestPanelTruthTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Random::Global().Seed(kSeed); }

    // The game up on world 1, with decisions and payments counted.
    void Start(Play_Run& run) {
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        Request_Panel::onRequestPanelAccept.Add([this](const std::string&, const std::string&, int, int) { ++accepts; });
        Request_Panel::onRequestPanelDecline.Add([this](const std::string&, const std::string&, int, int) { ++declines; });
    }

    // A group of one worker of the class, hired at the King.
    static game::Worker_Group* Hire(eng::World& world, Worker_Group_Type type) {
        game::King* king = game::King::Of(world);
        game::Worker* w = king->AddWorker(type, king->transform().position(), nullptr, {.isIAPBought = true});
        return w ? dynamic_cast<game::Worker_Group*>(w->m_WorkerGroup()) : nullptr;
    }

    // Opens the group's request as a player's tap does (the panel shows), or as an automatic one.
    static void Open(game::Worker_Group& g, Worker_Group_Type type, bool isAutoTap, int farmTier = -1) {
        game::Request request;
        request.step.worker_Group_Type = type;
        request.worker_Group = &g;
        request.farmTier = farmTier;
        game::Worker_Group_Hover::onTapToOrder.Invoke(isAutoTap, &g, testing_support::BubbleOf(g), request);
    }

    static int Stored(Play_Run& run, Currency_Type c) { return run.save().GetWorldData()->inventory.GetStorageAmount(c); }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    int accepts = 0, declines = 0;
};

TEST_F(RequestPanelTruthTest, ARequestTheStorageCannotPayShowsNotEnoughAndIsNotAccepted) {
    Play_Run run;
    Start(run);
    game::Inventory& purse = run.save().GetWorldData()->inventory;
    purse.UseResourcesFromStorage(purse.GetStorageAmount(Currency_Type::Food), Currency_Type::Food);
    game::Worker_Group* group = Hire(run.world(), Worker_Group_Type::Woodcutter);
    ASSERT_NE(group, nullptr);
    run.driver.Frames(1);
    Request_Panel& panel = *Request_Panel::Of(run.world());

    Open(*group, Worker_Group_Type::Woodcutter, false);
    run.driver.Frames(1);
    ASSERT_TRUE(panel.IsShow());
    ASSERT_FALSE(panel.quote.costs.empty()) << "cutting is priced in food";
    const int price = panel.quote.costs.front().quantity;
    EXPECT_FALSE(panel.quote.isCostEnough);
    EXPECT_TRUE(Shows(panel.action.objYesNotEnough));
    EXPECT_FALSE(Shows(panel.action.objYesEnough));
    EXPECT_FALSE(Shows(panel.action.objYesFree));
    ASSERT_TRUE(Shows(panel.objsCostRow.front()));
    EXPECT_EQ(panel.txtCosts.front()->text, std::to_string(price));

    // The not-enough button tells what is missing and leaves the panel open; nothing is paid.
    ASSERT_TRUE(run.driver.TapUI(panel.action.btnYesNotEnough->entity()));
    run.driver.Frames(2);
    const game::Not_Enough_Cost_Hint* line = panel.m_NotEnoughCostHint();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Shows(line->obj));
    EXPECT_EQ(line->txt->text, "Need " + std::to_string(price) + " Food");
    EXPECT_TRUE(panel.IsShow());
    EXPECT_EQ(accepts, 0);
    EXPECT_EQ(Stored(run, Currency_Type::Food), 0);
    ASSERT_TRUE(run.driver.TapUI(panel.action.btnNo->entity()));
    run.driver.Seconds(1);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_EQ(declines, 1);

    // Automatic ordering declines it without showing the panel; with the price stored it accepts.
    const int order = run.save().requestOrder;
    run.settings().isAutomaticOrder = true;
    Open(*group, Worker_Group_Type::Woodcutter, true);
    EXPECT_EQ(declines, 2);
    EXPECT_EQ(accepts, 0);
    EXPECT_FALSE(group->isUsingRequestPanel);
    EXPECT_EQ(run.save().requestOrder, order);
    run.driver.Seconds(1);
    purse.StoreResourcesInStorage(price, Currency_Type::Food);
    Open(*group, Worker_Group_Type::Woodcutter, true);
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(Stored(run, Currency_Type::Food), 0);
}

struct Kind_Case {
    const char* name;
    Worker_Group_Type type;
    int farmTier = -1;
};

class RequestPanelKindTest : public RequestPanelTruthTest, public ::testing::WithParamInterface<Kind_Case> {};

// The sentence quotes the reward amount the panel shows beside its icons, for the request now
// open (not the one before), and names its target; a cost row shows its amount and currency, a
// request without a charge shows no cost row and the free accept.
TEST_P(RequestPanelKindTest, TheSentenceAndIconsAgree) {
    const Kind_Case& c = GetParam();
    Play_Run run;
    Start(run);
    run.save().GetWorldData()->inventory.StoreResourcesInStorage(500, Currency_Type::Wood);
    game::Worker_Group* group = Hire(run.world(), c.type);
    ASSERT_NE(group, nullptr);
    run.driver.Frames(1);
    Request_Panel& panel = *Request_Panel::Of(run.world());
    // Twice: the second opening must not quote the first one's figures.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open(*group, c.type, false, c.farmTier);
        run.driver.Frames(1);
        ASSERT_TRUE(panel.IsShow());
        ASSERT_TRUE(!panel.quote.holdingResources.empty() || !panel.quote.beasts.empty());
        const std::string sentence = panel.txtsRequestReward.front()->text;
        const std::string shown = panel.txtRewardAmount.front()->text;
        const std::string prefix = "<size=75%>x</size>";
        ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
        const std::string amount = shown.substr(prefix.size());
        EXPECT_EQ(amount, panel.rewardAmount);
        EXPECT_NE(amount, "0") << "the request yields something";
        EXPECT_NE(sentence.find("<color=#FDA11C>" + amount + "</color>"), std::string::npos) << sentence;
        EXPECT_EQ(sentence.find(" - "), std::string::npos) << "a named target: " << sentence;
        EXPECT_EQ(sentence.find(">-<"), std::string::npos) << "no amount or name left out: " << sentence;
        EXPECT_NE(panel.imgTarget.front()->sprite, nullptr);
        EXPECT_NE(panel.imgRewardFromResource.front()->sprite, nullptr);

        const bool charged = !panel.quote.costs.empty();
        EXPECT_EQ(Shows(panel.objsCostRow.front()), charged);
        EXPECT_EQ(Shows(panel.action.objYesFree), !charged);
        if (charged) {
            EXPECT_EQ(panel.txtCosts.front()->text, std::to_string(panel.quote.costs.front().quantity));
            EXPECT_NE(panel.imgCosts.front()->sprite, nullptr);
        }
        ASSERT_TRUE(run.driver.TapUI(panel.action.btnNo->entity()));
        run.driver.Seconds(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RequestPanelKindTest,
                         ::testing::Values(Kind_Case{"cut", Worker_Group_Type::Woodcutter},
                                           Kind_Case{"harvest", Worker_Group_Type::Harvester},
                                           Kind_Case{"stone", Worker_Group_Type::Miner},
                                           Kind_Case{"farm", Worker_Group_Type::Farmer, 1},
                                           Kind_Case{"hunt", Worker_Group_Type::Hunter}),
                         [](const auto& info) { return std::string(info.param.name); });

// A farm request quotes the food of every plot of its farm, and working the farm brings that food
// home: the farmer takes each plot one state on, from plot to plot with a part load in hand, and
// carries the carrots to the King.
TEST_F(RequestPanelTruthTest, AFarmRequestBringsHomeTheFoodItQuotes) {
    Play_Run run;
    Start(run);
    game::Inventory& purse = run.save().GetWorldData()->inventory;
    purse.StoreResourcesInStorage(500, Currency_Type::Wood);
    game::Worker_Group* group = Hire(run.world(), Worker_Group_Type::Farmer);
    ASSERT_NE(group, nullptr);
    run.driver.Frames(1);
    Request_Panel& panel = *Request_Panel::Of(run.world());
    Open(*group, Worker_Group_Type::Farmer, false, 1);
    run.driver.Frames(1);
    ASSERT_TRUE(panel.IsShow());
    ASSERT_FALSE(panel.quote.holdingResources.empty());
    const int quoted = std::stoi(panel.rewardAmount);
    ASSERT_GT(quoted, 0);
    auto food = [&] {
        return purse.GetStorageAmount(Currency_Type::Food) + purse.GetOnTheFloorResourceType(Currency_Type::Food);
    };
    const int before = food();
    ASSERT_TRUE(Shows(panel.action.objYesEnough));
    ASSERT_TRUE(run.driver.TapUI(panel.action.btnYes->entity()));
    run.driver.Seconds(1);
    ASSERT_EQ(accepts, 1);
    for (int i = 0; i < 9000 && !group->m_IsJobDone(); ++i) run.driver.Seconds(0.1);
    ASSERT_TRUE(group->m_IsJobDone()) << "the farm is worked in fifteen minutes";
    run.driver.Seconds(5);
    EXPECT_EQ(food() - before, quoted);
}

// The first newcomer's offer: the player picks the candidate and taps Hire half a second later,
// twice in quick succession; one worker is hired and one accept counted.
TEST_F(RequestPanelTruthTest, HireAnswersHalfASecondAfterTheChoiceAndADoubleTapHiresOnce) {
    Play_Run run;
    Start(run);
    game::Wandering_Worker_Bubble* bubble = nullptr;
    for (const eng::Ref<eng::Entity>& e : game::Wandering_Worker_Bubble_Pooling::Of(run.world())->inUsed)
        if (auto* b = e ? e->GetComponent<game::Wandering_Worker_Bubble>() : nullptr; b && b->IsBubbleEnable()) bubble = b;
    ASSERT_NE(bubble, nullptr);
    run.driver.world().Service<eng::Physics>().SyncTransforms();
    ASSERT_TRUE(run.driver.TapObject(*bubble->objNormalTapListener));
    run.driver.Frames(2);
    Request_Panel& panel = *Request_Panel::Of(run.world());
    ASSERT_TRUE(panel.IsShow());
    ASSERT_TRUE(run.driver.TapUI(panel.btnLeftWorker->entity()));
    run.driver.Seconds(0.5);
    const eng::Ref<eng::Button>& hire = Shows(panel.newWorker.objYesFree) ? panel.newWorker.btnYesFree : panel.newWorker.btnYes;
    ASSERT_TRUE(hire->entity().activeInHierarchy());
    ASSERT_TRUE(run.driver.TapUI(hire->entity()));
    run.driver.Frames(1);
    ASSERT_TRUE(run.driver.TapUI(hire->entity()));
    run.driver.Seconds(1);
    EXPECT_EQ(run.save().GetWorldData()->save_Workers.GetWorkerCount(), 1);
    EXPECT_EQ(accepts, 1);
    EXPECT_FALSE(panel.IsShow());
}

// Every text of the panel stays inside its own rect and inside the window with the longest words
// our content gives it: class names on the candidate buttons and in the description, the longest
// node and beast names in a sentence, the forms of the accept buttons.
TEST_F(RequestPanelTruthTest, TheLongestTextsOfOurContentFitTheirBoxes) {
    Play_Run run;
    Start(run);
    Request_Panel& panel = *Request_Panel::Of(run.world());
    panel.ShowPanel(0);
    std::string error;
    ASSERT_TRUE(testing_support::FillWithLongestTexts(panel, error)) << error;
    const eng::Rect window = panel.objsPanel.back()->GetComponent<eng::UIRect>()->screenRect();
    for (const eng::Ref<eng::Entity>* sub : {&panel.action.root, &panel.newWorker.root, &panel.healing.root,
                                             &panel.birth.root, &panel.explorer.root}) {
        panel.CloseAllPanel();
        (*sub)->SetActive(true);
        run.driver.Frames(1);
        for (eng::Text* t : panel.entity().GetComponentsInChildren<eng::Text>(true)) {
            const eng::UIRect* rect = t->entity().GetComponent<eng::UIRect>();
            if (!rect || t->text.empty()) continue;
            SCOPED_TRACE(t->entity().name() + ": " + t->text);
            const eng::Vec2 box = rect->size();
            const float size = t->FitFontSize(box);
            EXPECT_GT(size, eng::Text::kMinFitShare * t->fontSize) << "legible and inside its rect";
            if (!t->entity().activeInHierarchy()) continue;
            const eng::Rect r = rect->screenRect();
            EXPECT_GE(r.x, window.x - 1) << "inside the window";
            EXPECT_LE(r.x + r.width, window.x + window.width + 1) << "inside the window";
        }
    }
}

}  // namespace
