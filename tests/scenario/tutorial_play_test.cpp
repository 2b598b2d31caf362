// The first tutorial in the real play scene: after the intro the finger's tip lands on the
// newcomer's bubble once the player has waited five seconds (the camera stays put: the bubble is
// in view and about to be tapped), the hire, the first request bubble, its tap and its acceptance move it on
// step by step, each step saved; a restart with the panel open resumes at the bubble tap, and a
// finished tutorial stays finished.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/foundation/save.h"
#include "game/onboarding/tutorial.h"
#include "game/onboarding/tutorial_tap_hint.h"
#include "game/requests/build_requests.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Request_Panel;
using game::Tutorial;
using game::Tutorial_Tap_Hint;
using testing_support::Play_Run;

class TutorialPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    int hintRequests = 0;
    int hintAreas = 0;
    int done = 0;

    void Listen() {
        Tutorial::onTapHintRequest.Add([this](eng::Vec3) { ++hintRequests; });
        Request_Panel::onHintArea.Add([this](eng::Vec3, float, float) { ++hintAreas; });
        Tutorial::onTutorialDone.Add([this] { ++done; });
    }
    static const game::Tutorial_Inventory::Data& Row(Play_Run& run) {
        static const game::Tutorial_Inventory::Data none{};
        const auto* row = run.save().tutorial_Inventory.GetData(1);
        return row ? *row : none;
    }
    static game::Wandering_Worker_Bubble* NewcomerBubble(eng::World& world) {
        auto* pool = game::Wandering_Worker_Bubble_Pooling::Of(world);
        if (!pool) return nullptr;
        for (const eng::Ref<eng::Entity>& e : pool->inUsed)
            if (auto* b = e ? e->GetComponent<game::Wandering_Worker_Bubble>() : nullptr; b && b->IsBubbleEnable())
                return b;
        return nullptr;
    }
    static game::Worker_Group_Hover* ShownGroupBubble(eng::World& world) {
        for (const auto& g : game::King::Of(world)->m_worker_Groups())
            if (auto* wg = dynamic_cast<game::Worker_Group*>(g.get()))
                if (game::Worker_Group_Hover* h = testing_support::BubbleOf(*wg); h && h->IsBubbleEnable()) return h;
        return nullptr;
    }
    static game::Worker_Group_Hover* UntilGroupBubble(Play_Run& run) {
        for (int i = 0; i < 300 && !ShownGroupBubble(run.world()); ++i) run.driver.Seconds(0.1);
        return ShownGroupBubble(run.world());
    }
    // The finger's tip (its pivot) is drawn inside the tapped bubble's circle on screen.
    static void ExpectFingertipOn(const eng::Entity& tap) {
        const eng::Camera* camera = eng::Camera::Main();
        const eng::Vec2 tip = camera->SpriteScreenPoint(Tutorial_Tap_Hint::Of(tap.world())->transform().position());
        const eng::Vec2 centre = camera->SpriteScreenPoint(tap.transform().position());
        const float radius = game::kBubbleTapRadius * camera->pixelsPerUnit();
        EXPECT_LT(std::hypot(tip.x - centre.x, tip.y - centre.y), radius)
            << "tip " << tip.x << "," << tip.y << " bubble " << centre.x << "," << centre.y;
    }
    // The Yes the panel shows (free, enough or not enough) for its open request.
    static game::Request_Panel& Panel(eng::World& world) { return *Request_Panel::Of(world); }
};

TEST_F(TutorialPlayTest, TheFirstHireAndRequestAreLedStepByStepAndResumeAfterARestart) {
    {
        Play_Run run;
        run.playTutorial = true;
        Listen();
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(2);
        EXPECT_EQ(Tutorial::id, 1);
        EXPECT_EQ(Tutorial::tutorialProgress, Tutorial::kWaitNewcomerTap);
        EXPECT_EQ(Row(run).progress, 1);
        EXPECT_FALSE(Row(run).isDone);
        game::Wandering_Worker_Bubble* bubble = NewcomerBubble(run.world());
        ASSERT_NE(bubble, nullptr);

        // Seven idle seconds: the hint is asked for in the fifth, sixth and seventh. The bubble is
        // in view, so the camera does not glide away from under the player's tap.
        run.driver.Seconds(7.05);
        EXPECT_EQ(hintRequests, 3);
        EXPECT_EQ(hintAreas, 0);
        Tutorial_Tap_Hint* finger = Tutorial_Tap_Hint::Of(run.world());
        ASSERT_NE(finger, nullptr);
        ASSERT_TRUE(finger->IsShown());
        const eng::Vec3 expected = Tutorial::lastHintPosition.get() + Tutorial::kHintShift;
        EXPECT_LT(eng::Vec3::Distance(finger->transform().position(), expected), 0.01f);
        EXPECT_LT(eng::Vec3::Distance(bubble->transform().position() + Tutorial::kHintShift, expected), 0.01f)
            << "the finger points at the newcomer's bubble";
        ExpectFingertipOn(*bubble->objNormalTapListener);

        // The newcomer's bubble: the finger goes, and the panel's No does nothing.
        ASSERT_TRUE(run.driver.TapObject(*bubble->objNormalTapListener));
        run.driver.Frames(2);
        EXPECT_EQ(Tutorial::tutorialProgress, Tutorial::kWaitGroupBubble);
        EXPECT_EQ(Row(run).progress, 2);
        EXPECT_FALSE(finger->IsShown());
        ASSERT_TRUE(Panel(run.world()).IsShow());
        Panel(run.world()).OnNewWorkerNoBtnTap();
        EXPECT_TRUE(Panel(run.world()).IsShow()) << "no declining the first hire";
        const bool isFree = Panel(run.world()).newWorker.objYesFree->activeSelf();
        ASSERT_TRUE(run.driver.TapUI((isFree ? Panel(run.world()).newWorker.btnYesFree : Panel(run.world()).newWorker.btnYes)->entity()));
        run.driver.Seconds(1);

        // The group's first request bubble moves it on; a tap on it opens the request with its hint.
        game::Worker_Group_Hover* request = UntilGroupBubble(run);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(Tutorial::tutorialProgress, Tutorial::kWaitGroupTap);
        EXPECT_EQ(Row(run).progress, 3);
        // Idle on it: the finger's tip lands on this bubble too, not on the grass above it, and
        // the camera stays.
        const int areasBefore = hintAreas;
        run.driver.Seconds(5.5);
        ASSERT_TRUE(finger->IsShown());
        ExpectFingertipOn(*request->objTapListener);
        EXPECT_EQ(hintAreas, areasBefore);
        run.driver.world().Service<eng::Physics>().SyncTransforms();
        ASSERT_TRUE(run.driver.TapObject(*request->objTapListener));
        run.driver.Frames(2);
        EXPECT_EQ(Tutorial::tutorialProgress, Tutorial::kWaitAccept);
        EXPECT_EQ(Row(run).progress, 4);
        ASSERT_TRUE(Panel(run.world()).IsShow());
        EXPECT_TRUE(Panel(run.world()).objTutorialActionHint->activeSelf());
        run.driver.Quit();  // closed with the panel open
    }
    Play_Run again;
    again.playTutorial = true;
    Listen();
    ASSERT_TRUE(again.UntilReady());
    EXPECT_EQ(Tutorial::tutorialProgress, Tutorial::kWaitGroupTap) << "the panel is not open after a restart";
    EXPECT_EQ(Row(again).progress, 4) << "the row keeps its step until the next one saves";
    game::Worker_Group_Hover* request = UntilGroupBubble(again);
    ASSERT_NE(request, nullptr);
    // The newcomer who walked in meanwhile has his bubble too; the finger stays on the group's.
    again.driver.Seconds(8);
    ASSERT_TRUE(Tutorial_Tap_Hint::Of(again.world()) && Tutorial_Tap_Hint::Of(again.world())->IsShown());
    ExpectFingertipOn(*request->objTapListener);
    again.driver.world().Service<eng::Physics>().SyncTransforms();
    ASSERT_TRUE(again.driver.TapObject(*request->objTapListener));
    again.driver.Frames(2);
    ASSERT_EQ(Tutorial::tutorialProgress, Tutorial::kWaitAccept);
    ASSERT_TRUE(Panel(again.world()).IsShow());
    Panel(again.world()).OnActionYesBtnTap();
    again.driver.Frames(2);
    EXPECT_EQ(Tutorial::tutorialProgress, Tutorial::kFinished);
    EXPECT_TRUE(Tutorial::isDone);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Row(again).isDone);
    EXPECT_EQ(Row(again).progress, -1);
    EXPECT_FALSE(Panel(again.world()).objTutorialActionHint->activeSelf());
}

TEST_F(TutorialPlayTest, AFinishedTutorialStaysFinishedAndNoStepActs) {
    {
        Play_Run run;
        run.playTutorial = true;
        ASSERT_TRUE(run.UntilReady());
        run.save().tutorial_Inventory.UpdateData(1, -1, true);
        run.driver.Quit();
    }
    Play_Run again;
    again.playTutorial = true;
    Listen();
    ASSERT_TRUE(again.UntilReady());
    EXPECT_TRUE(Tutorial::isDone);
    EXPECT_EQ(Tutorial::tutorialProgress, 0);
    again.driver.Seconds(8);
    EXPECT_EQ(hintRequests, 0);
    EXPECT_EQ(Row(again).progress, -1);
}

// Automatic ordering plays the tutorial as a player tapping where it points.
TEST_F(TutorialPlayTest, AutomaticOrderingPlaysThroughIt) {
    Play_Run run;
    run.playTutorial = true;
    run.settings().isAutomaticOrder = true;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    for (int i = 0; i < 900 && !Tutorial::isDone; ++i) run.driver.Seconds(0.1);
    EXPECT_TRUE(Tutorial::isDone);
    EXPECT_TRUE(Row(run).isDone);
    EXPECT_EQ(done, 1);
}

}  // namespace
