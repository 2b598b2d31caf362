// The map camera in the real play scene, played with the mouse as a player would: pans into the
// fog are brought back to what is discovered, the wheel zooms out from the start view, a follow
// of a worker goes its way on a leash and gives the view back to the King once the worker stands,
// framed so that his groups' bubbles lie between the HUD's bars, and after the first accepts the
// view stays where the player put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_camera.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/resource_bar.h"
#include "game/presentation/touch_camera_control.h"
#include "game/requests/request_panel.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_shade.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using testing_support::Play_Run;

class CameraPlayTest : public ::testing::Test {
  protected:
    void Start() {
        run.driver.world().Service<eng::Screen>().SetSize(540, 960);
        ASSERT_TRUE(run.UntilReady());
        // The intro's end zooms out; the view comes back to the play size and the King.
        run.driver.Seconds(game::Camera_Follow_Target::kHomeGlideSeconds + 1);
        camera = eng::Camera::Main();
        ASSERT_NE(camera, nullptr);
        touch = game::Touch_Camera_Control::Of(run.world())->touchCamera.get();
        ASSERT_NE(touch, nullptr);
    }
    eng::Vec3 At() const { return camera->transform().position(); }
    // One drag of the mouse across the lower half of the screen, by (dx, dy) pixels.
    void Drag(eng::Vec2 by) {
        const eng::Vec2 from{270, 300};
        run.driver.Press(from);
        run.driver.Frames(1);
        for (int step = 1; step <= 6; ++step) {
            run.driver.Move(from + by * (step / 6.0f));
            run.driver.Frames(1);
        }
        run.driver.Release(from + by);
        run.driver.Frames(1);
    }
    void Wheel(float steps) {
        eng::PointerEvent e;
        e.type = eng::PointerEvent::Type::Wheel;
        e.position = {270, 480};
        e.wheel = steps;
        run.driver.world().Service<eng::Input>().Push(e);
        run.driver.Frames(1);
    }
    // How far the camera's centre stands outside the discovered square (0 inside).
    static float Outside(eng::Vec3 p, const eng::Rect& area) {
        const float dx = std::max({area.x - p.x, p.x - area.xMax(), 0.0f});
        const float dz = std::max({area.y - p.z, p.z - area.yMax(), 0.0f});
        return std::max(dx, dz);
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Play_Run run;
    eng::Camera* camera = nullptr;
    eng::TouchCamera* touch = nullptr;
};

// Thirty hard drags the same way used to leave the player in uniform fog; now the centre never
// leaves the discovered map by more than its rim (and a pan's overscroll), and once the mouse is
// let go the view springs back to the rim.
TEST_F(CameraPlayTest, DragsIntoTheFogAreHeldAtTheRimAndSpringBack) {
    Start();
    const game::Fog_Of_War_Shade* shade = game::Fog_Of_War_Shade::Of(run.world());
    ASSERT_NE(shade, nullptr);
    ASSERT_TRUE(shade->revealedArea().has_value());
    const float rim = game::Touch_Camera_Control::kDiscoveredRim;
    for (eng::Vec2 way : {eng::Vec2{-400, 0}, eng::Vec2{0, 400}, eng::Vec2{350, -350}}) {
        for (int i = 0; i < 30; ++i) {
            Drag(way);
            EXPECT_LE(Outside(At(), *shade->revealedArea()), rim + touch->overscroll + 0.01f) << i;
        }
        run.driver.Seconds(2);
        EXPECT_LE(Outside(At(), *shade->revealedArea()), rim + 0.05f);
        // Where it rests, the middle of the view is on discovered ground or within the rim of it.
        EXPECT_GT(Outside(At(), *shade->revealedArea()), 0.5f) << "the drags moved the view to the rim";
    }
}

// The discovered map as the King's clearing plus one far clearing across a corner of fog: the
// square around them holds that fog, where the centre-in-the-square rule let the view rest. Drags
// north and towards the corner (and the glides and springs after them) keep discovered ground
// in the middle of the view, so it lies on every side of the screen, not in a corner.
TEST_F(CameraPlayTest, DragsIntoAFogCornerOfTheDiscoveredSquareKeepDiscoveredGroundInView) {
    Start();
    game::Fog_Of_War_Shade* shade = game::Fog_Of_War_Shade::Of(run.world());
    ASSERT_NE(shade, nullptr);
    const eng::Vec3 home = At();
    shade->Reveal(home + eng::Vec3{40, 0, -40}, 4);
    auto inView = [&] {
        const float hw = camera->orthographicSize * camera->aspect(), hh = camera->orthographicSize;
        return shade->ShowsClearGround({At().x - hw / 5, At().z - hh / 5, 2 * hw / 5, 2 * hh / 5});
    };
    ASSERT_TRUE(inView());
    for (eng::Vec2 way : {eng::Vec2{0, 400}, eng::Vec2{-400, 0}, eng::Vec2{0, -400}, eng::Vec2{-300, -300}}) {
        for (int i = 0; i < 12; ++i) {
            Drag(way);
            EXPECT_TRUE(inView()) << "drag " << i << " by " << way.x << "," << way.y
                                  << " left fog in the middle of the view";
        }
        run.driver.Seconds(2);
        EXPECT_TRUE(inView()) << "after the drags by " << way.x << "," << way.y;
    }
}

// The start view is not the farthest the wheel reaches: a player can zoom out at once, and back.
TEST_F(CameraPlayTest, TheWheelZoomsOutFromTheStartView) {
    Start();
    const float start = camera->orthographicSize;
    EXPECT_GE(touch->zoomMax, start);
    for (int i = 0; i < 10; ++i) Wheel(-1);
    EXPECT_GT(camera->orthographicSize, start);
    run.driver.Seconds(1);
    EXPECT_GE(camera->orthographicSize, start) << "sprang back in past the start view";
    for (int i = 0; i < 10; ++i) Wheel(1);
    EXPECT_LT(camera->orthographicSize, start);
}

// A hired worker walks to its group's place with the camera after it on a leash; once it stands
// the view glides back to the King, where every bubble of a waiting group lies clear of the upper bar,
// the currency bar's extra row open.
TEST_F(CameraPlayTest, AFollowGoesTheWorkersWayOnALeashThenGivesTheViewBackToTheKingClearOfTheHud) {
    Start();
    game::King* king = game::King::Of(run.world());
    game::Camera_Follow_Target* follow = game::Camera_Follow_Target::Of(run.world());
    ASSERT_TRUE(king && follow);
    EXPECT_EQ(follow->home.get(), &king->entity());
    const eng::Vec3 home = follow->HomeView();
    EXPECT_LT(eng::Vec2::Distance({At().x, At().z}, {home.x, home.z}), 0.05f)
        << "the start view is the King's";

    // A worker bought and brought in far from the King, so the follow has a way to go.
    const eng::Vec3 far = king->transform().position() + eng::Vec3{14, 0, -10};
    game::Worker* worker = king->AddWorker(game::Worker_Group_Type::Woodcutter, far, nullptr,
                                           {.isIAPBought = true, .isFocus = true});
    ASSERT_NE(worker, nullptr);
    run.driver.Frames(2);
    ASSERT_EQ(follow->target.get(), &worker->entity()) << "the first hires are followed";
    // It goes the worker's way, but no farther than keeps the King's view in the middle of the
    // screen (the view once went all the way and left the village at the screen's edge).
    const float reachZ = camera->orthographicSize * game::Camera_Follow_Target::kLeash;
    const float reachX = reachZ * camera->aspect();
    float farthest = 0;
    for (int i = 0; i < 60 * 30 && follow->target; ++i) {
        run.driver.Frames(1);
        farthest = std::max(farthest, At().x - home.x);
        ASSERT_LE(std::abs(At().z - home.z), reachZ + 0.01f);
    }
    EXPECT_GT(farthest, reachX * 0.9f);
    EXPECT_LE(farthest, reachX + 0.01f);
    EXPECT_GT(camera->WorldToScreenPoint(king->transform().position()).x, 540 * 0.2f)
        << "the King went to the screen's edge";
    ASSERT_FALSE(follow->target) << "the follow never ended";
    run.driver.Seconds(game::Camera_Follow_Target::kHomeGlideSeconds + 0.5);
    const eng::Vec3 back = follow->HomeView();
    EXPECT_NEAR(At().x, back.x, 0.05f);
    EXPECT_NEAR(At().z, back.z, 0.05f);

    // The group's bubble shows over its place; with the bars in and the extra row open it still
    // stands below the upper bar.
    auto* group = dynamic_cast<game::Worker_Group*>(worker->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    game::Worker_Group_Hover* bubble = testing_support::BubbleOf(*group);
    ASSERT_NE(bubble, nullptr);
    for (int i = 0; i < 120 && !bubble->IsBubbleEnable(); ++i) run.driver.Seconds(0.5);
    ASSERT_TRUE(bubble->IsBubbleEnable());
    game::Resource_Bar* bar = run.driver.world().FindFirst<game::Resource_Bar>();
    ASSERT_NE(bar, nullptr);
    bar->SetActiveAdditionalBar(true);
    run.save().isShowUpperPanelFirstTime = 1;  // the bars come in as after a first collect
    game::Lower_Panel::Of(run.world())->ShowMenuBar(game::Lower_Panel::PanelControl::Both);
    run.driver.Seconds(1);
    ASSERT_LE(bar->rt->screenRect().yMax(), 960.5f) << "the upper bar is not in its place";
    ASSERT_GT(bar->rt->screenRect().yMax(), 900) << "the upper bar is not in its place";
    const float barBottom = bar->rt->screenRect().y;
    const eng::Vec3 tap = camera->WorldToScreenPoint(bubble->objTapListener->transform().position());
    EXPECT_LT(tap.y + 40, barBottom) << "the bubble's middle lies under the currency bar";
    EXPECT_GT(tap.y, 0);
}

// Four groups ask at once and the player takes their requests one by one from a view of their
// own. The first accepts glide the camera to the group and after the worker sent; later ones
// leave the view where the player put it (each tap once re-centred the camera on its group).
TEST_F(CameraPlayTest, TheFirstAcceptsShowTheWayThenTheViewStaysWhereThePlayerPutIt) {
    Start();
    game::King* king = game::King::Of(run.world());
    game::Camera_Follow_Target* follow = game::Camera_Follow_Target::Of(run.world());
    ASSERT_TRUE(king && follow);
    game::Save_Data& world = *run.save().GetWorldData();
    for (game::Currency_Type c :
         {game::Currency_Type::Food, game::Currency_Type::Wood, game::Currency_Type::Stone})
        world.inventory.StoreResourcesInStorage(500, c);
    std::vector<game::Worker_Group_Hover*> bubbles;
    for (game::Worker_Group_Type type :
         {game::Worker_Group_Type::Woodcutter, game::Worker_Group_Type::Miner,
          game::Worker_Group_Type::Harvester, game::Worker_Group_Type::Hunter}) {
        game::Worker* w = king->AddWorker(type, king->transform().position(), nullptr, {.isIAPBought = true});
        ASSERT_NE(w, nullptr);
        auto* group = dynamic_cast<game::Worker_Group*>(w->m_WorkerGroup());
        ASSERT_NE(group, nullptr);
        bubbles.push_back(testing_support::BubbleOf(*group));
    }
    const int firstAccepts = run.settings().cameraFollowOnRequestTimes;
    ASSERT_LT(firstAccepts, static_cast<int>(bubbles.size()));
    for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
        game::Worker_Group_Hover* bubble = bubbles[i];
        for (int s = 0; s < 240 && !bubble->IsBubbleEnable(); ++s) run.driver.Seconds(0.5);
        ASSERT_TRUE(bubble->IsBubbleEnable()) << i;
        // The player's own view: the bubble a little off the middle.
        const eng::Vec3 b = bubble->objTapListener->transform().position();
        const eng::Vec3 put{b.x - 1.5f, At().y, b.z - 2};
        game::Camera_Lerp_To_Target::Of(run.world())->ForceSetPositionTo(put);
        run.driver.Frames(1);
        float moved = 0;
        auto watch = [&](double seconds) {
            for (int f = 0; f < seconds * 60; ++f) {
                run.driver.Frames(1);
                moved = std::max(moved, eng::Vec2::Distance({At().x, At().z}, {put.x, put.z}));
            }
        };
        run.driver.world().Service<eng::Physics>().SyncTransforms();
        ASSERT_TRUE(run.driver.TapObject(*bubble->objTapListener));
        watch(1.5);
        game::Request_Panel* panel = game::Request_Panel::Of(run.world());
        ASSERT_TRUE(panel && panel->IsShow()) << i;
        eng::Entity* accept = panel->action.objYesFree && panel->action.objYesFree->activeInHierarchy()
                                  ? &panel->action.btnYesFree->entity()
                                  : &panel->action.btnYes->entity();
        ASSERT_TRUE(run.driver.TapUI(*accept));
        watch(4);
        if (i < firstAccepts)
            EXPECT_GT(moved, 0.5f) << "accept " << i << " did not show the way";
        else
            EXPECT_LT(moved, 0.01f) << "accept " << i << " moved the player's view";
        follow->UnfollowTarget();
    }
}

}  // namespace
