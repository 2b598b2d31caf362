// The portal on the map in the real play scene: uncovered by the fog it offers its take-down; an
// explorer sent there (after the question, paying its price) works at it until the next day,
// back at it at once after a reload the same day; the next day it stands restored and pays one
// portal token, and a later start pays none again. Once the portal feature is unlocked a tap on
// the restored portal opens the travel panel.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "game/exploration/portal.h"
#include "game/exploration/portal_entrance_panel.h"
#include "game/exploration/portal_panel.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/not_enough_cost.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Portal;
using testing_support::Play_Run;

// Follows one portal through several starts on a shared folder, each run beginning at a time
// worked out from when the last one was left. The first test goes the whole way by play: uncover,
// ask, pay, walk, wait, restore, then start again to see that nothing is paid twice. The second
// writes the restored state straight into the save and looks only at what a tap does before and
// after the feature is unlocked. Taps go through the driver at the object on screen, so the camera
// has to be on the portal first. The limit here bounds the wait for the walk, so an explorer that
// never arrives fails the test and does not hang it.
constexpr double kWalkWithin = 180;  // game seconds for the explorer to reach the portal

class PortalPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;

    // The reference belongs to the run's world, so it must not be used after that run's block
    // ends; each run looks its portal up again.
    static Portal& ThePortal(Play_Run& run) {
        auto portals = run.driver.world().FindAll<Portal>();
        EXPECT_EQ(portals.size(), 1u) << "one portal a world";
        return *portals.front();
    }
    static game::King_Explorer_Worker_Holder& Explorers(eng::World& world) { return *game::King::Of(world)->king_Explorer_Worker_Holder; }
    static int Food(Play_Run& run) { return run.save().GetWorldData()->inventory.GetStorageAmount(Currency_Type::Food); }
    // Gives the text only while the pop-up is active, and an empty string otherwise, so a match
    // proves that the message is on screen and not merely left in the label.
    static std::string Toast(eng::World& world) {
        game::Not_Enough_Cost* toast = game::Not_Enough_Cost::Of(world);
        return toast && toast->objPopUp && toast->objPopUp->activeSelf() ? toast->txtDescription->text : "";
    }
    // An assertion that fails in here ends only this helper; the test that called it goes on to
    // its next line.
    static void TapPortal(Play_Run& run, Portal& portal) {
        // Brings the portal into view, with two frames for the camera to take effect, because the
        // tap lands at a place on the screen.
        game::Camera_Lerp_To_Target::Of(run.world())->ForceSetPositionTo(portal.transform().position());
        run.driver.Frames(2);
        ASSERT_TRUE(run.driver.TapObject(portal.transform().Find("Tap")->entity()));
        run.driver.Frames(2);
    }
    // A null reference counts as not shown.
    static bool Shown(const eng::Ref<eng::Entity>& e) { return e && e->activeSelf(); }
    // Quits the run as a player closes the game; the time it was left.
    static eng::SysTime Leave(Play_Run& run) {
        // The time is read after the quit and one more frame, so the next run's start counts from
        // the moment the game was really left.
        run.driver.Quit();
        run.driver.Frames(1);
        return run.driver.clock().UtcNow();
    }
};

TEST_F(PortalPlayTest, AnExplorerWorksThePortalUntilTheNextDayWhichPaysOneTokenOnce) {
    eng::SysTime left;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        Portal& portal = ThePortal(run);
        EXPECT_EQ(portal.portalData.worldIndex, 1) << "the first world's portal leads to the second";
        EXPECT_FALSE(portal.m_IsSeen());
        EXPECT_FALSE(Shown(portal.objTakedown)) << "under the fog it offers nothing";
        // No record exists until the fog is lifted; the same lookup finds one further down.
        EXPECT_EQ(run.save().portal_Inventory.GetData(1), nullptr);

        game::King_Explorer_Worker_Holder::OfKing(portal.world())->GrantBoughtExplorer();
        ASSERT_EQ(Explorers(portal.world()).workers.size(), 1u);
        game::Worker* explorer = Explorers(portal.world()).workers.front().get();
        // Stocks food so that the panel offers the plain yes button and not the one for too little
        // food.
        run.save().GetWorldData()->inventory.StoreResourcesInStorage(150, Currency_Type::Food);

        portal.fog_Of_War_Object_SetActive->SetRendererActive(true, false);  // uncovered
        run.driver.Frames(2);
        EXPECT_TRUE(portal.m_IsSeen());
        ASSERT_NE(run.save().portal_Inventory.GetData(1), nullptr) << "its record is made when uncovered";
        EXPECT_TRUE(Shown(portal.objTakedown));
        EXPECT_TRUE(Shown(portal.objLocked));
        EXPECT_FALSE(Shown(portal.objUnlocked));

        // The question shows the price; yes pays it and sends the explorer.
        TapPortal(run, portal);
        game::Portal_Entrance_Panel& ask = *game::Portal_Entrance_Panel::Of(portal.world());
        ASSERT_TRUE(ask.IsShow());
        EXPECT_TRUE(ask.btnYes->entity().activeSelf());
        EXPECT_FALSE(ask.btnYesNotEnough->entity().activeSelf());
        EXPECT_EQ(ask.txtsCurrencyCost[0]->text, std::to_string(run.settings().portalEntranceTakeDownCost));
        // Read before the yes, so the check below sees exactly the price go, whatever the starting
        // stock was.
        const int food = Food(run);
        ASSERT_TRUE(run.driver.TapUI(ask.btnYes->entity()));
        run.driver.Frames(2);
        EXPECT_EQ(Food(run), food - run.settings().portalEntranceTakeDownCost);
        EXPECT_TRUE(explorer->m_WorkerExplorer()->isWorking);
        EXPECT_TRUE(run.save().portal_Inventory.GetData(1)->isWorking);
        EXPECT_FALSE(Shown(portal.objTakedown));
        // Polls in half-second steps and stops as soon as the work begins, after at most 360 steps
        // for the 180 s.
        for (double t = 0; t < kWalkWithin && !portal.isAttacking; t += 0.5) run.driver.Seconds(0.5);
        ASSERT_TRUE(portal.isAttacking) << "it reached the portal";
        EXPECT_TRUE(Shown(portal.objTomorrow));
        // The only explorer is now taken, so asking for an idle one gives null; the run of the
        // next day finds it free again.
        EXPECT_EQ(Explorers(ask.world()).GetIdleExplorer(), nullptr) << "it works there for the day";

        run.driver.Seconds(1.6);
        TapPortal(run, portal);
        // While the work lasts, a tap answers with a message and leaves the question panel closed.
        EXPECT_EQ(Toast(ask.world()), Portal::kWaitForTomorrow);
        EXPECT_FALSE(ask.IsShow());
        left = Leave(run);
    }
    {
        Play_Run run(left + std::chrono::minutes(10));  // the same day
        ASSERT_TRUE(run.UntilReady());
        run.driver.Seconds(2);
        Portal& portal = ThePortal(run);
        EXPECT_TRUE(Shown(portal.objTomorrow));
        EXPECT_TRUE(portal.isAttacking) << "an idle explorer is sent back at once";
        // Coming back the same day neither finishes the work nor pays for it.
        EXPECT_EQ(run.save().portalToken, 0);
        left = Leave(run);
    }
    {
        Play_Run run(left + std::chrono::hours(24));  // the next day
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        // The record made in the first run must have come through two quits by now, since the
        // pointer is dereferenced unchecked.
        const game::Portal_Inventory::Data& record = *run.save().portal_Inventory.GetData(1);
        EXPECT_TRUE(record.isComplete);
        EXPECT_TRUE(record.isUnlockedFake);
        EXPECT_FALSE(record.isWorking);
        // Restoring the portal sets isUnlockedFake and leaves isUnlocked alone; the two flags must
        // not be mixed up.
        EXPECT_FALSE(record.isUnlocked) << "the world itself is not bought yet";
        EXPECT_EQ(run.save().portalToken, 1);
        EXPECT_TRUE(run.save().isPortalLowerPanelUnlock);
        Portal& portal = ThePortal(run);
        EXPECT_TRUE(Shown(portal.objUnlocked));
        EXPECT_FALSE(Shown(portal.objLocked));
        EXPECT_FALSE(Shown(portal.objPortal)) << "no bubble before the portal feature";
        EXPECT_NE(Explorers(portal.world()).GetIdleExplorer(), nullptr) << "the explorer is free again";
        left = Leave(run);
    }
    // left is renewed at the end of each turn, so the second start comes 30 hours after the first
    // of these runs was left, about 31 hours after the run that paid the token.
    for (auto later : {std::chrono::hours(1), std::chrono::hours(30)}) {
        Play_Run run(left + later);  // the same day, then another
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        EXPECT_EQ(run.save().portalToken, 1) << "a completed portal pays its token once";
        EXPECT_TRUE(run.save().portal_Inventory.GetData(1)->isComplete);
        left = Leave(run);
    }
}

TEST_F(PortalPlayTest, ARestoredPortalOpensTheTravelPanelOnceThePortalFeatureIsUnlocked) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    game::Save& save = run.save();
    save.portal_Inventory.AddData(1);
    game::Portal_Inventory::Data& record = *save.portal_Inventory.GetData(1);
    // Stands in for the explorer's day of work. It is set before the fog is lifted, so the portal
    // shows itself restored as soon as it is seen.
    record.isUnlockedFake = record.isComplete = true;
    Portal& portal = ThePortal(run);
    portal.fog_Of_War_Object_SetActive->SetRendererActive(true, false);
    run.driver.Frames(2);
    EXPECT_TRUE(Shown(portal.objUnlocked));
    int opened = 0;
    Portal::onPortalTap.Add([&] { ++opened; });
    TapPortal(run, portal);
    // Nothing listens to this tap: neither the event nor the question panel of an unrestored
    // portal may come.
    EXPECT_EQ(opened, 0) << "ignored while the portal feature is locked";
    EXPECT_FALSE(game::Portal_Entrance_Panel::Of(portal.world())->IsShow());

    // Both steps are needed: the list holds the unlocked state and the event tells those already
    // listening. The bubble is checked with no frame played in between, so the event must update
    // it at once.
    save.unlockedFeatures.push_back("portal");
    game::Daily_Unlocks::onUnlock.Invoke("portal");
    EXPECT_TRUE(Shown(portal.objPortal));
    TapPortal(run, portal);
    // The count is 1 and not 2, so the tap made while locked was dropped and not kept for later.
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(game::Portal_Panel::Of(portal.world())->IsShow());
}

}  // namespace
