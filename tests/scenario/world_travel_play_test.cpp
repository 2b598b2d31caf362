// Travel between worlds in the real play scene: the world button opens the travel panel, a
// locked world asks for a token, spending it warps there (the world is made, the game saved and
// started again from the loading scene in that world), and an unlocked world is warped to at a
// tap; the world left keeps its progress, and a later start comes back in the last world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"

#include "game/exploration/portal_item.h"
#include "game/exploration/portal_panel.h"
#include "game/exploration/portal_ui.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/game_world.h"
#include "game/foundation/save.h"
#include "game/presentation/fade_screen.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/not_enough_cost.h"
#include "game/scenes/world_switch_landing.h"
#include "game/unit_framework/unit_animations.h"
#include "game/units/king.h"
#include "game/units/king_sprite_changer.h"
#include "game/units/worker.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Portal_Panel;
using testing_support::Play_Run;

constexpr int kFrameLimit = 900;  // the loading scene and a world's zones within this

class WorldTravelPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;

    static void UnlockPortalFeature(Play_Run& run) {
        run.save().unlockedFeatures.push_back("portal");
        game::Daily_Unlocks::onUnlock.Invoke("portal");
        run.driver.Frames(2);
    }
    static eng::Entity& WorldButton(Play_Run& run) {
        auto buttons = run.driver.world().FindAll<game::Portal_UI>(true);
        EXPECT_EQ(buttons.size(), 1u);
        return buttons.front()->entity();
    }
    static game::Portal_Item& Row(eng::World& world, int worldIndex) {
        Portal_Panel& panel = *Portal_Panel::Of(world);
        for (const auto& item : panel.portal_Items)
            if (item && item->portalData.worldIndex == worldIndex) return *item;
        ADD_FAILURE() << "no row for world " << worldIndex;
        return *panel.portal_Items.front();
    }
    // A tap on a world's row, and past the short tap block it lays.
    static void TapRow(Play_Run& run, int worldIndex) {
        ASSERT_TRUE(run.driver.TapUI(Row(run.world(), worldIndex).entity()));
        run.driver.Seconds(Portal_Panel::kRowTapBlockSeconds + 0.1);
    }
    static std::string Toast(eng::World& world) {
        game::Not_Enough_Cost* toast = game::Not_Enough_Cost::Of(world);
        return toast && toast->objPopUp && toast->objPopUp->activeSelf() ? toast->txtDescription->text : "";
    }
    static std::string WorldObject() {
        game::Game_World* w = game::Game_World::Get();
        return w && w->currentWorld ? w->currentWorld->name() : "";
    }
    static void OpenPanel(Play_Run& run) {
        run.driver.Seconds(1.6);  // past any tap block
        ASSERT_TRUE(WorldButton(run).activeInHierarchy());
        ASSERT_TRUE(run.driver.TapUI(WorldButton(run)));
        run.driver.Frames(2);
        ASSERT_TRUE(Portal_Panel::Of(run.world())->IsShow());
        run.driver.Seconds(0.6);
    }
    // The landing as it begins: sampled when the start-up is announced, right after its first step.
    struct Arrival {
        float cameraSize = 0, fadeAlpha = -1;
        bool fadeShown = false;
        int lowerBarKey = -2;
    };
    std::vector<Arrival> arrivals;
    std::vector<std::pair<game::Play_Scene_Controller::Landing_Step, double>> landingSteps;  // step, engine time
    void ListenToLandings(Play_Run& run) {
        using game::Play_Scene_Controller;
        Play_Scene_Controller::onPlayAmbience.Add([this, &run] {
            if (!Play_Scene_Controller::isCameraZoomWorldSwitching) return;
            Arrival a;
            if (const eng::Camera* cam = eng::Camera::Main()) a.cameraSize = cam->orthographicSize;
            if (game::Fade_Screen* fade = game::Fade_Screen::Of(run.world())) {
                a.fadeAlpha = fade->imgFadeScreen->color.a;
                a.fadeShown = fade->imgFadeScreen->enabled();
            }
            if (game::Lower_Panel* bar = game::Lower_Panel::Of(run.world())) a.lowerBarKey = bar->animator->GetInteger("key");
            arrivals.push_back(a);
        });
        Play_Scene_Controller::onWorldSwitchLanding.Add(
            [this, &run](Play_Scene_Controller::Landing_Step step, Play_Scene_Controller&) {
                landingSteps.emplace_back(step, run.driver.world().time().time);
            });
    }
    static float CameraSize() { return eng::Camera::Main()->orthographicSize; }
    static eng::Animator& KingAnimator(eng::World& world) {
        return *game::King::Of(world)->entity().GetComponent<game::King_Sprite_Changer>()->kingAnim;
    }

    static int WorldsReady(const Play_Run& run) {
        return static_cast<int>(std::count_if(run.events.begin(), run.events.end(), [](const std::string& e) {
            return e.rfind("World_Controller.onInit@", 0) == 0;
        }));
    }
    // After a warp: the scene goes back to the loading scene and comes up again in the new world
    // (it may have come up already while the tap's block was waited out).
    static bool UntilLanded(Play_Run& run, int readyBefore) {
        for (int i = 0; i < kFrameLimit && WorldsReady(run) == readyBefore; ++i) run.driver.Frames(1);
        return WorldsReady(run) > readyBefore;
    }
};

TEST_F(WorldTravelPlayTest, ATokenBuysTheSecondWorldAndTheWarpLandsThereAndBack) {
    Play_Run run;
    run.session->skipTermsGate = true;
    ASSERT_TRUE(run.UntilReady());
    EXPECT_EQ(WorldObject(), "World_0");
    game::Save& save = run.save();
    save.isShowUpperPanelFirstTime = 1;  // the bars have come in: the landing sends them away
    save.GetWorldData()->inventory.StoreResourcesInStorage(77, Currency_Type::Wood);
    EXPECT_FALSE(WorldButton(run).activeSelf()) << "the world button waits for the portal feature";
    UnlockPortalFeature(run);
    OpenPanel(run);
    Portal_Panel& panel = *Portal_Panel::Of(run.world());
    EXPECT_TRUE(panel.objMiniMapPanel->activeSelf());
    EXPECT_FALSE(panel.objUnlockPanel->activeSelf());
    EXPECT_TRUE(Row(run.world(), 0).objCurrentWorld->activeSelf());
    EXPECT_FALSE(Row(run.world(), 0).objLocked->activeSelf());
    EXPECT_FALSE(Row(run.world(), 1).objCurrentWorld->activeSelf());
    EXPECT_TRUE(Row(run.world(), 1).objLocked->activeSelf()) << "a world without a record is locked";

    TapRow(run, 0);
    EXPECT_EQ(Toast(run.world()), Portal_Panel::kCurrentWorld);
    TapRow(run, Portal_Panel::kFirstClosedWorld);
    EXPECT_EQ(Toast(run.world()), Portal_Panel::kComingSoon);
    EXPECT_EQ(panel.minimapSelected.worldIndex, 0) << "a closed world is not selected";

    // No token: the unlock page says so and its button changes nothing.
    TapRow(run, 1);
    ASSERT_TRUE(panel.objUnlockPanel->activeSelf());
    EXPECT_FALSE(panel.objMiniMapPanel->activeSelf());
    EXPECT_EQ(panel.txtTargetUnlockWorldName->text,
              "Use <color=#FDA11C>1 Token</color> to unlock <color=#646349>Amber Hills</color>");
    EXPECT_TRUE(panel.objUnlockNotEnough->activeSelf());
    ASSERT_TRUE(run.driver.TapUI(panel.btnUnlock->entity()));
    run.driver.Frames(2);
    EXPECT_EQ(Toast(run.world()), Portal_Panel::kNeedToken);
    EXPECT_EQ(save.currentWorld, 0);
    EXPECT_EQ(save.portal_Inventory.GetData(1), nullptr);

    // Back to the mini-map, then with a token the unlock warps.
    ASSERT_TRUE(run.driver.TapUI(panel.btnUnlockClose->entity()));
    run.driver.Seconds(Portal_Panel::kTapBlockSeconds + 0.1);
    EXPECT_TRUE(panel.objMiniMapPanel->activeSelf());
    save.portalToken = 1;
    int unlocks = 0;
    game::Portal_Inventory::onUnlock.Add([&] { ++unlocks; });
    TapRow(run, 1);
    ASSERT_TRUE(panel.objUnlockPanel->activeSelf());
    EXPECT_FALSE(panel.objUnlockNotEnough->activeSelf());
    const int readyBefore = WorldsReady(run);
    ASSERT_TRUE(run.driver.TapUI(panel.btnUnlock->entity()));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(save.portalToken, 0);
    ASSERT_NE(save.portal_Inventory.GetData(1), nullptr);
    EXPECT_TRUE(save.portal_Inventory.GetData(1)->isUnlocked);
    EXPECT_TRUE(Portal_Panel::isWarping);
    std::optional<game::Save> written = run.driver.ReadSave<game::Save>();
    ASSERT_TRUE(written) << "the warp saves at once";
    EXPECT_EQ(written->currentWorld, 1);
    EXPECT_TRUE(written->isPortalWarp);
    const game::Save::Data* made = written->GetWorldData(1);
    ASSERT_NE(made, nullptr) << "the world never entered is made";
    EXPECT_EQ(made->inventory.GetStorageAmount(Currency_Type::Food), run.settings().initialFood);
    EXPECT_FALSE(made->build_Order_Inventory.datas.empty());
    EXPECT_EQ(written->GetWorldData(0)->inventory.GetStorageAmount(Currency_Type::Wood), 77);

    ListenToLandings(run);
    ASSERT_TRUE(UntilLanded(run, readyBefore));
    EXPECT_EQ(WorldObject(), "World_1");
    EXPECT_EQ(run.save().currentWorld, 1);
    EXPECT_FALSE(run.save().isPortalWarp);
    EXPECT_FALSE(Portal_Panel::isWarping) << "a new scene is no longer warping";

    // The landing: at once the fade is set (still clear), the lower bar away, the camera close.
    EXPECT_TRUE(game::Play_Scene_Controller::isCameraZoomWorldSwitching) << "the landing plays";
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NEAR(arrivals[0].cameraSize, game::World_Switch_Landing::kCloseZoom, 0.01);
    EXPECT_TRUE(arrivals[0].fadeShown);
    EXPECT_EQ(arrivals[0].fadeAlpha, 0);
    EXPECT_EQ(arrivals[0].lowerBarKey, game::Lower_Panel::kKeyHidden);
    // A second later the screen clears from dark and the camera draws back while the King falls.
    for (int i = 0; i < 120 && landingSteps.size() < 2; ++i) run.driver.Frames(1);
    ASSERT_EQ(landingSteps.size(), 2u);
    EXPECT_EQ(landingSteps[1].first, game::Play_Scene_Controller::Landing_Step::ZoomOut);
    EXPECT_NEAR(landingSteps[1].second - landingSteps[0].second, 1, 0.05);
    run.driver.Frames(1);
    EXPECT_TRUE(KingAnimator(run.world()).IsInState(game::unit_animations::kKingLandingState));
    run.driver.Seconds(1);
    const float halfway = CameraSize();
    EXPECT_GT(halfway, game::World_Switch_Landing::kCloseZoom + 1);
    EXPECT_LT(halfway, game::World_Switch_Landing::kFarZoom - 1);
    const float dimming = game::Fade_Screen::Of(run.world())->imgFadeScreen->color.a;
    EXPECT_GT(dimming, 0.2f);
    EXPECT_LT(dimming, 0.8f);
    run.driver.Seconds(1.2);
    EXPECT_NEAR(CameraSize(), game::World_Switch_Landing::kFarZoom, 0.01);
    EXPECT_FALSE(game::Fade_Screen::Of(run.world())->imgFadeScreen->enabled()) << "cleared";
    EXPECT_TRUE(game::Play_Scene_Controller::isCameraZoomWorldSwitching) << "the bars still wait";
    run.driver.Seconds(3.0);
    ASSERT_EQ(landingSteps.size(), 3u);
    EXPECT_NEAR(landingSteps[2].second - landingSteps[1].second, 5, 0.05);
    EXPECT_FALSE(game::Play_Scene_Controller::isCameraZoomWorldSwitching);
    EXPECT_EQ(KingAnimator(run.world()).GetInteger("key"), game::King_Sprite_Changer::kKeyNormal) << "his key comes back";

    // Back to the first world, which is unlocked: a tap on its row warps at once.
    OpenPanel(run);
    EXPECT_TRUE(Row(run.world(), 1).objCurrentWorld->activeSelf());
    const int readyThere = WorldsReady(run);
    TapRow(run, 0);
    ASSERT_TRUE(UntilLanded(run, readyThere));
    EXPECT_EQ(WorldObject(), "World_0");
    EXPECT_EQ(run.save().GetWorldData()->inventory.GetStorageAmount(Currency_Type::Wood), 77)
        << "the world comes back as it was left";
    EXPECT_EQ(run.save().datas.size(), 2u);
}

// Every world once and home again between them: each is made on its first visit and entered
// again unchanged.
TEST_F(WorldTravelPlayTest, ATripToEachWorldAndBackHome) {
    Play_Run run;
    run.session->skipTermsGate = true;
    ASSERT_TRUE(run.UntilReady());
    UnlockPortalFeature(run);
    for (int world : {1, 2}) {
        SCOPED_TRACE("world " + std::to_string(world));
        run.save().portalToken = 1;
        OpenPanel(run);
        TapRow(run, world);
        const int home = WorldsReady(run);
        ASSERT_TRUE(run.driver.TapUI(Portal_Panel::Of(run.world())->btnUnlock->entity()));
        ASSERT_TRUE(UntilLanded(run, home));
        EXPECT_EQ(WorldObject(), "World_" + std::to_string(world));
        ASSERT_NE(game::King::Of(run.world()), nullptr);
        run.save().GetWorldData()->inventory.StoreResourcesInStorage(world, Currency_Type::Stone);
        run.driver.Seconds(7);  // the landing
        OpenPanel(run);
        const int there = WorldsReady(run);
        TapRow(run, 0);
        ASSERT_TRUE(UntilLanded(run, there));
        EXPECT_EQ(WorldObject(), "World_0");
        run.driver.Seconds(7);
    }
    EXPECT_EQ(run.save().datas.size(), 3u);
    for (int world : {1, 2})
        EXPECT_EQ(run.save().GetWorldData(world)->inventory.GetStorageAmount(Currency_Type::Stone), world);
    EXPECT_EQ(run.save().portalToken, 0);
}

// The warp writes the world left as the save for leaving does: what its workers carry goes into
// their records before the current world changes, so it is not lost, nor written into the world
// arrived in.
TEST_F(WorldTravelPlayTest, TheWorldLeftKeepsTheLoadsItsWorkersCarry) {
    Play_Run run;
    run.session->skipTermsGate = true;
    ASSERT_TRUE(run.UntilReady());
    UnlockPortalFeature(run);
    game::King* king = game::King::Of(run.world());
    game::Worker* cutter = king->AddWorker(game::Worker_Group_Type::Woodcutter, king->transform().position(),
                                           nullptr, {.isIAPBought = true});
    ASSERT_NE(cutter, nullptr);
    cutter->m_ObjectInventory().StoreResource(3, Currency_Type::Wood);
    const std::string uid = cutter->saveData.uid;  // the worker goes with the scene
    run.save().portalToken = 1;
    OpenPanel(run);
    TapRow(run, 1);
    ASSERT_TRUE(run.driver.TapUI(Portal_Panel::Of(run.world())->btnUnlock->entity()));
    std::optional<game::Save> written = run.driver.ReadSave<game::Save>();
    ASSERT_TRUE(written);
    const game::Save_Workers::Data* record = written->GetWorldData(0)->save_Workers.Find(uid);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->carriedAmount, 3);
    EXPECT_TRUE(written->GetWorldData(1)->save_Workers.datas.empty());
}

TEST_F(WorldTravelPlayTest, ALaterStartComesBackInTheLastWorldWithoutALanding) {
    {
        Play_Run run;
        run.session->skipTermsGate = true;
        ASSERT_TRUE(run.UntilReady());
        UnlockPortalFeature(run);
        run.save().portalToken = 1;
        OpenPanel(run);
        TapRow(run, 1);
        const int ready = WorldsReady(run);
        ASSERT_TRUE(run.driver.TapUI(Portal_Panel::Of(run.world())->btnUnlock->entity()));
        ASSERT_TRUE(UntilLanded(run, ready));
        run.driver.Seconds(7);
        run.driver.Quit();
        run.driver.Frames(1);
    }
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    EXPECT_EQ(WorldObject(), "World_1");
    EXPECT_FALSE(game::Play_Scene_Controller::isCameraZoomWorldSwitching);
}

}  // namespace
