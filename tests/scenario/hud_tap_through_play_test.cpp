// Taps around the currency bar in the real play scene, by screen point as the mouse gives them: a
// group's bubble that the camera has put under the closed bar is drawn beneath it and still
// opens its request when tapped there (the bar's shade once took the tap and opened itself); the
// tab under the bar opens the extra row, and the open bar takes its taps and closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/resource_bar.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using testing_support::Play_Run;

class HudTapThroughPlayTest : public ::testing::Test {
  protected:
    // A hired woodcutter's group showing its bubble, the bars in; false when anything is missing.
    bool Start() {
        run.driver.world().Service<eng::Screen>().SetSize(540, 960);
        if (!run.UntilReady()) return false;
        run.driver.Seconds(game::Camera_Follow_Target::kHomeGlideSeconds + 1);
        game::King* king = game::King::Of(run.world());
        worker =
            king ? king->AddWorker(game::Worker_Group_Type::Woodcutter, king->transform().position(), nullptr,
                                   {.isIAPBought = true})
                 : nullptr;
        group = worker ? dynamic_cast<game::Worker_Group*>(worker->m_WorkerGroup()) : nullptr;
        bubble = group ? testing_support::BubbleOf(*group) : nullptr;
        if (!bubble) return false;
        for (int i = 0; i < 240 && !bubble->IsBubbleEnable(); ++i) run.driver.Seconds(0.5);
        run.save().isShowUpperPanelFirstTime = 1;  // the bars come in as after a first collect
        game::Lower_Panel::Of(run.world())->ShowMenuBar(game::Lower_Panel::PanelControl::Both);
        run.driver.Seconds(1);
        bar = run.driver.world().FindFirst<game::Resource_Bar>();
        game::Worker_Group_Hover::onTapToOrder.Add(
            [this](bool isAuto, game::Worker_Group* g, game::Worker_Group_Hover*, const game::Request&) {
                if (!isAuto && g == group) ++tapsToOrder;
            });
        return bubble->IsBubbleEnable() && bar;
    }
    eng::Vec2 BubbleOnScreen() const {
        const eng::Vec3 s =
            eng::Camera::Main()->WorldToScreenPoint(bubble->objTapListener->transform().position());
        return {s.x, s.y};
    }
    // Moves the camera so that the bubble's tap point lands on a screen point.
    void PutBubbleAt(eng::Vec2 screen) {
        eng::Camera* camera = eng::Camera::Main();
        for (int pass = 0; pass < 3; ++pass) {
            const eng::Vec2 off = (BubbleOnScreen() - screen) * (1 / camera->pixelsPerUnit());
            const eng::Vec3 at = camera->transform().position();
            game::Camera_Lerp_To_Target::Of(run.world())->ForceSetPositionTo({at.x + off.x, at.y, at.z + off.y});
            run.driver.Frames(1);
        }
    }
    eng::Rect RectOf(const std::string& path) const {
        eng::Transform* t = bar->transform().Find(path);
        return t ? t->entity().GetComponent<eng::UIRect>()->screenRect() : eng::Rect{};
    }
    bool Open() const { return bar->objAdditionalCurrencyBars.front()->activeSelf(); }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Play_Run run;
    game::Worker* worker = nullptr;
    game::Worker_Group* group = nullptr;
    game::Worker_Group_Hover* bubble = nullptr;
    game::Resource_Bar* bar = nullptr;
    int tapsToOrder = 0;
};

struct Spot {
    const char* name;
    const char* under;  // the part of the bar over the bubble, from the bar
    eng::Vec2 at;       // where in that part, 0..1 from its lower left
};
void PrintTo(const Spot& s, std::ostream* os) {
    *os << s.name;
}

class BubbleUnderTheBar : public HudTapThroughPlayTest, public ::testing::WithParamInterface<Spot> {};

TEST_P(BubbleUnderTheBar, IsDrawnBeneathItAndATapThereOpensItsRequest) {
    ASSERT_TRUE(Start());
    const eng::Rect part = RectOf(GetParam().under);
    ASSERT_GT(part.width, 0) << GetParam().under;
    const eng::Vec2 spot{part.x + part.width * GetParam().at.x, part.y + part.height * GetParam().at.y};
    PutBubbleAt(spot);
    ASSERT_LT(eng::Vec2::Distance(BubbleOnScreen(), spot), 2.0f) << "the camera did not put the bubble there";
    ASSERT_TRUE(bubble->IsBubbleEnable());

    // Bubbles are map pictures, and the bars over them belong to the screen's interface: the
    // ribbon over the King is a map canvas and is drawn beneath the bar too.
    auto& ui = run.driver.world().Service<eng::UISystem>();
    const std::vector<eng::UIElement> drawn = ui.Collect();
    auto indexOf = [&](auto&& is) {
        auto it = std::find_if(drawn.begin(), drawn.end(),
                               [&](const eng::UIElement& e) { return is(e.graphic->entity()); });
        return it - drawn.begin();
    };
    const auto barAt = indexOf([&](const eng::Entity& e) { return &e == &bar->entity(); });
    ASSERT_LT(barAt, static_cast<long>(drawn.size()));
    eng::Transform* ribbon = game::King::Of(run.world())->transform().Find("Daily Text Bubble");
    if (ribbon) {
        ribbon->entity().SetActive(true);
        const std::vector<eng::UIElement> withRibbon = ui.Collect();
        const auto ribbonAt = std::find_if(
            withRibbon.begin(), withRibbon.end(),
            [&](const eng::UIElement& e) { return e.graphic->entity().transform().IsChildOf(*ribbon); });
        const auto shadeAt = std::find_if(withRibbon.begin(), withRibbon.end(), [&](const eng::UIElement& e) {
            return &e.graphic->entity() == &bar->entity();
        });
        ASSERT_NE(ribbonAt, withRibbon.end());
        EXPECT_LT(ribbonAt, shadeAt) << "the King's ribbon draws over the bar";
        ribbon->entity().SetActive(false);
    }

    run.driver.Tap(spot);
    EXPECT_EQ(tapsToOrder, 1) << "the tap did not reach the bubble";
    EXPECT_FALSE(Open()) << "the bar took the tap";
}

INSTANTIATE_TEST_SUITE_P(Spots, BubbleUnderTheBar,
                         ::testing::Values(Spot{"OnTheFoodCounter", "Main/Food/Pill", {0.6f, 0.5f}},
                                           Spot{"OnTheGemIcon", "Main/Gem/Icon", {0.5f, 0.5f}},
                                           Spot{"OnTheShadeAboveTheCounters", "Main", {0.45f, 0.95f}}),
                         [](const ::testing::TestParamInfo<Spot>& info) {
                             return std::string(info.param.name);
                         });

// The tab opens the extra row; the open bar then takes a tap anywhere on it and closes, the
// bubble under it left alone.
TEST_F(HudTapThroughPlayTest, TheTabOpensTheBarAndTheOpenBarTakesItsTapsAndCloses) {
    ASSERT_TRUE(Start());
    const eng::Rect tab = RectOf("Dropdown_Closed");
    run.driver.Tap(tab.center());
    ASSERT_TRUE(Open());
    const eng::Rect counter = RectOf("Main/Food/Pill");
    PutBubbleAt(counter.center());
    run.driver.Tap(counter.center());
    EXPECT_FALSE(Open());
    EXPECT_EQ(tapsToOrder, 0) << "the open bar let the tap through";
}

// A worker's tap point is read only when a query may find it, however many frames it walked
// unread: the tap where the worker stands now opens its group's request, the spot it left is bare.
TEST_F(HudTapThroughPlayTest, AWorkerThatWalkedTakesTheTapWhereItNowStands) {
    ASSERT_TRUE(Start());
    eng::Transform* tap = worker->transform().Find("Tap");
    ASSERT_NE(tap, nullptr);
    auto* target = tap->entity().GetComponent<eng::Collider>();
    auto onScreen = [&] {
        const eng::Vec3 s = eng::Camera::Main()->WorldToScreenPoint(tap->position());
        return eng::Vec2{s.x, s.y};
    };
    auto hitsTheWorker = [&](eng::Vec2 p) {
        const auto hits = run.world().Service<eng::Physics>().RaycastAllFromScreen(*eng::Camera::Main(), p, 1000);
        return std::any_of(hits.begin(), hits.end(), [&](const eng::RaycastHit& h) { return h.collider == target; });
    };
    const eng::Vec2 before = onScreen();
    const eng::Vec3 from = worker->transform().position();
    for (int i = 1; i <= 60; ++i) {
        worker->transform().SetPosition(from + eng::Vec3{i * 0.05f, 0, 0});
        run.driver.Frames(1);
    }
    const eng::Vec2 now = onScreen();
    ASSERT_GT(eng::Vec2::Distance(before, now), 60.0f) << "the worker did not walk far enough to tell";
    ASSERT_GT(eng::Vec2::Distance(BubbleOnScreen(), now), 60.0f) << "the bubble stands where the worker does";
    run.driver.Tap(now);
    EXPECT_EQ(tapsToOrder, 1) << "the tap did not reach the worker";
    EXPECT_TRUE(hitsTheWorker(now));
    EXPECT_FALSE(hitsTheWorker(before));
}

}  // namespace
