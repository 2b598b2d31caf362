#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/cinematic_state.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "support/driver.h"
#include "tests/support/game_holder.h"

using namespace game;
using testing_support::Driver;

namespace {

class CameraMoveTest : public ::testing::Test {
  protected:
    CameraMoveTest() {
        settings->gameSettingData.cameraFollowWorker = false;
        settings->gameSettingData.cameraFollowOnRequest = false;
        settings->gameSettingData.cameraFollowOnRequestAccepted = false;
        settings->gameSettingData.cameraFollowOnRequestTimes = 2;
        testing_support::AddHolder(d.world(), nullptr, settings);
        rig = &d.world().CreateEntity("rig");
        rig->transform().SetPosition({0, 20, 0});
        follow = &rig->AddComponent<Camera_Follow_Target>();
        lerp = &rig->AddComponent<Camera_Lerp_To_Target>();
        lerp->animationCurve = eng::Curve::Linear(0, 0, 1, 1);
        unit = &d.world().CreateEntity("unit");
        unit->transform().SetPosition({10, 0, 10});
        d.Frames(1);
    }
    eng::Vec3 Cam() { return rig->transform().position(); }
    std::shared_ptr<Game_Settings> settings = std::make_shared<Game_Settings>();
    Driver d;
    eng::Entity* rig = nullptr;
    eng::Entity* unit = nullptr;
    Camera_Follow_Target* follow = nullptr;
    Camera_Lerp_To_Target* lerp = nullptr;
};

TEST_F(CameraMoveTest, AcceptedRequestsFollowAsManyTimesAsSetThenOnlyWhenForced) {
    for (int i = 0; i < 3; ++i) {
        follow->UnfollowTarget();
        follow->LerpToAndFollowTarget(unit, true);
        EXPECT_EQ(follow->target == unit, i < 2) << i;
        follow->OnRequestToFollowReduce();
    }
    follow->LerpToAndFollowTarget(unit, false, true);
    EXPECT_EQ(follow->target, unit);
    d.Seconds(1.2);  // a rig without a camera has no leash
    EXPECT_NEAR(Cam().x, 10, 0.2);
    EXPECT_NEAR(Cam().z, 11, 0.2);  // the unit shows a little below the centre
    EXPECT_FLOAT_EQ(Cam().y, 20);
    // The unit stands: the follow ends and the view glides back to where it began.
    d.Seconds(Camera_Follow_Target::kSettleSeconds + Camera_Follow_Target::kHomeGlideSeconds);
    EXPECT_FALSE(follow->target);
    EXPECT_NEAR(Cam().x, 0, 1e-3);
    EXPECT_NEAR(Cam().z, 0, 1e-3);
    follow->LerpToAndFollowTarget(unit, false, true);
    // Automatic ordering drops the target on the next frame and refuses even forced requests.
    settings->gameSettingData.isAutomaticOrder = true;
    d.Frames(1);
    EXPECT_FALSE(follow->target);
    follow->LerpToAndFollowTarget(unit, true, true);
    EXPECT_FALSE(follow->target);
}

TEST_F(CameraMoveTest, PlainMoveRunsOnGameTimeAndItsCallbackOnce) {
    int called = 0;
    Debugger::SetSpeedMultiplier(1);  // factor 2: a 1 s move takes half a second
    lerp->LerpTo({4, 99, -4}, 1, [&] { ++called; });
    d.Seconds(0.45);
    EXPECT_LT(Cam().x, 4);
    d.Seconds(0.1);
    EXPECT_FLOAT_EQ(Cam().x, 4);
    EXPECT_FLOAT_EQ(Cam().z, -4);
    EXPECT_FLOAT_EQ(Cam().y, 20);
    d.Seconds(1);
    EXPECT_EQ(called, 1);
    // A move cut short by a newer request never calls back.
    lerp->LerpTo({0, 0, 0}, 1, [&] { ++called; });
    d.Frames(2);
    lerp->ForceSetPositionTo({7, 0, 7});
    d.Seconds(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Cam(), eng::Vec3(7, 20, 7));
}

TEST_F(CameraMoveTest, CutsceneMovesRunOnPlainTimeAndTheEndPutsTheCameraBack) {
    Debugger::SetSpeedMultiplier(1);
    Cinematic_State::onCameraLerp.Invoke(unit, {0, 0, -1}, 1, 0.5f);
    d.Seconds(1.2);
    EXPECT_LT(Cam().x, 10);  // half a second of delay, then a second of plain time
    d.Seconds(0.4);
    EXPECT_NEAR(Cam().x, 10, 1e-3);
    EXPECT_NEAR(Cam().z, 9, 1e-3);

    Cinematic_State::onCameraTrack.Invoke(unit, {0, 0, 1}, 2, 0);
    d.Seconds(0.5);
    unit->transform().SetPosition({12, 0, 12});
    d.Seconds(1);
    EXPECT_NEAR(Cam().x, 12, 1e-3);  // glued to the target while tracking
    d.Seconds(1);
    unit->transform().SetPosition({30, 0, 30});
    d.Seconds(1);
    EXPECT_NEAR(Cam().x, 12, 1e-3);  // and left where it was once the tracking ends

    lerp->LerpTo({5, 0, 5}, 10);
    Cinematic_State::onEndCutscene.Invoke();
    d.Seconds(1);
    EXPECT_EQ(Cam(), eng::Vec3(0, 20, 1.5f));
}

TEST_F(CameraMoveTest, HintAreaDropsTheFollowTarget) {
    follow->LerpToAndFollowTarget(unit, false, true);
    lerp->Request_Panel_onHintArea({-3, 0, -3}, 5, 1);
    EXPECT_FALSE(follow->target);
    d.Seconds(1.1);
    EXPECT_FLOAT_EQ(Cam().x, -3);
}

}  // namespace
