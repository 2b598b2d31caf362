// A first start, a return after time away and a start after a kill, played on the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/world/zone.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using testing_support::Play_Run;

namespace {

// Plays the real scene through starts, quits, pauses and kills, then checks the recorded events,
// the save and the prefs. A test that needs a second start closes its first Play_Run in a block of
// its own. Both runs work on the fixture's one temporary folder, so what the first leaves on disk
// is what the second finds. The second run's start time is usually worked out from the first run's
// clock. Events are read as "name@frame" strings, and a run must be ready before its save or world
// is looked at.
int Find(const std::vector<std::string>& events, const std::string& name) {
    // rfind at position 0 tests only the start of the text, and the "@" closes the name, so
    // looking for "onZone" does not match "onZoneSpawnDone@12". The first match wins.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].rfind(name + "@", 0) == 0) return static_cast<int>(i);
    return -1;
}

// Reads the number behind the "@": for "onResourcesInit@7" the name has 15 characters, so the text
// from position 16 is "7". An event that never came gives -1, as in Find.
int FrameOf(const std::vector<std::string>& events, const std::string& name) {
    int i = Find(events, name);
    return i < 0 ? -1 : std::stoi(events[static_cast<std::size_t>(i)].substr(name.size() + 1));
}

// Gathers only the top-level names, in the order the parsed object yields them; values and nested
// objects are not looked at.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    eng::Json j = eng::Json::parse(text, nullptr, false);
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// A hired woodcutter: the away income's seconds are kept only while someone earns with them.
void HireAnEarner(eng::World& world) {
    // The king is dereferenced without a check, so this may be called only once the run is ready.
    game::King& king = *game::King::Of(world);
    king.AddWorker(game::Worker_Group_Type::Woodcutter, king.transform().position(), nullptr,
                   {.isIAPBought = true});
}

// The test framework builds a new fixture for every test, so no test sees another's files, while
// the runs inside one test share the folder.
class PlayStartTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(PlayStartTest, FirstStartSetsUpTheFirstWorldAndRaisesTheStartUpInOrder) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    const auto& e = run.events;
    // There is no earlier save to count from, so no time away may be reported.
    EXPECT_TRUE(run.timePassed.empty());
    ASSERT_LT(Find(e, "onPlaySceneInitialize"), Find(e, "Play_Scene_Controller.onInit"));
    EXPECT_LT(Find(e, "Play_Scene_Controller.onInit"), Find(e, "onZoneSpawnDone"));
    // The three steps fall on consecutive frames: a spawn done on frame 10 means resources on 11
    // and the world controller on 12.
    const int spawned = FrameOf(e, "onZoneSpawnDone");
    EXPECT_EQ(FrameOf(e, "onResourcesInit"), spawned + 1);
    EXPECT_EQ(FrameOf(e, "World_Controller.onInit"), spawned + 2);

    game::Save& save = run.save();
    EXPECT_TRUE(save.isInitialize);
    ASSERT_EQ(save.datas.size(), 1u);
    EXPECT_EQ(save.datas[0].lastEnabledZone, 3);
    EXPECT_EQ(save.datas[0].inventory.food_Inventory.m_StorageAmount(),
              run.settings().initialFood);
    EXPECT_EQ(save.loginCount, 1);
    ASSERT_EQ(save.portal_Inventory.datas.size(), 1u);
    EXPECT_TRUE(save.portal_Inventory.datas[0].isUnlocked);
    // The session count is kept in the prefs, apart from the save's own loginCount.
    EXPECT_EQ(folder.prefs().GetInt(game::Play_Scene_Controller::kSessionCountKey), 1);
    // Zones 0 to 3 are nodes now, the outer zones still markers.
    run.driver.Frames(3);
    auto zones = run.driver.world().FindAll<game::Zone>();
    // Four zones are spawned, so with at least five found the loop below also meets one that must
    // still be a marker.
    ASSERT_GE(zones.size(), 5u);
    for (game::Zone* z : zones) EXPECT_EQ(z->m_IsSpawned(), z->m_Zone() <= 3) << z->m_Zone();
}

TEST_F(PlayStartTest, BackupThirtySecondsAfterReadyAndOnQuitASaveWithTheSaveKeysInOrder) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    // Takes off what has already run since ready: with 0.2 s gone it plays 29.3 s. The next second
    // then goes from 29.5 to 30.5, so the two checks bracket the 30 s mark.
    run.driver.Seconds(29.5 - run.SinceReady());
    EXPECT_FALSE(folder.files().Exists(game::Save::kBackupFile));
    run.driver.Seconds(1);
    EXPECT_TRUE(folder.files().Exists(game::Save::kBackupFile));
    // The timed backup goes to its own file; the save file itself appears only with the quit
    // below.
    EXPECT_FALSE(folder.files().Exists(game::Save::kSaveFile));
    run.driver.Quit();
    std::optional<std::string> text = folder.files().ReadText(game::Save::kSaveFile);
    ASSERT_TRUE(text);
    // Compares names and their order, not values, against the shipped save written out by the same
    // writer.
    EXPECT_EQ(KeysOf(*text), KeysOf(eng::json::Write(game::Save::Shipped())));
    EXPECT_GT(folder.prefs().GetFloat(game::Debugger::kPlayingTimeKey), 30);
}

// Away for two hours and for a day, leaving and coming back in every order the platform may use.
TEST(PlayReturnTest, ReturnAfterTimeAwayCatchesUpOnceWhateverTheOrder) {
    enum class Ev { Pause, Resume, FocusLost, FocusGained };
    // hours and days are each the whole time away in that unit, not parts of a sum: 86400 s is 24
    // hours and also 1 day.
    struct Case {
        std::vector<Ev> leave, back;
        double away;
        int hours, days;
    };
    const std::vector<Case> cases = {
        {{Ev::Pause}, {Ev::Resume}, 7200, 2, 0},
        {{Ev::FocusLost, Ev::Pause}, {Ev::Resume, Ev::FocusGained}, 7200, 2, 0},
        {{Ev::Pause, Ev::FocusLost}, {Ev::FocusGained, Ev::Resume}, 86400, 24, 1},
        {{Ev::FocusLost}, {Ev::FocusGained}, 86400, 24, 1},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and log; with a shared folder the second case would start
        // from the first one's save and report time away before it had left.
        testing_support::TempDataFolder folder;
        testing_support::LogCapture log;
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        auto send = [&](Ev ev) {
            switch (ev) {
                case Ev::Pause:
                    run.driver.Pause();
                    break;
                case Ev::Resume:
                    run.driver.Resume();
                    break;
                case Ev::FocusLost:
                    run.driver.FocusLost();
                    break;
                case Ev::FocusGained:
                    run.driver.FocusGained();
                    break;
            }
        };
        // Drops what the start logged, so the count below covers only the leaving.
        log.lines.clear();
        for (Ev ev : c.leave) send(ev);
        run.driver.Frames(1);
        // Leaving by two events, focus lost and pause, must still write one save.
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Save >> Done"), 1) << c.away;
        // Moves the clock without playing a frame, as if the game had been suspended for that
        // time.
        run.driver.clock().AdvanceSeconds(c.away);
        for (Ev ev : c.back) send(ev);
        run.driver.Frames(2);
        ASSERT_EQ(run.timePassed.size(), 1u) << c.away;
        EXPECT_EQ(run.timePassed[0].seconds, static_cast<int>(c.away));
        EXPECT_EQ(run.timePassed[0].hours, c.hours);
        EXPECT_EQ(run.timePassed[0].days, c.days);
        EXPECT_TRUE(run.timePassed[0].isFromFocus);
        EXPECT_EQ(std::count_if(run.events.begin(), run.events.end(),
                                [](const std::string& s) { return s.rfind("onFocus@", 0) == 0; }),
                  1)
            << c.away << " " << c.leave.size();
    }
}

TEST_F(PlayStartTest, AStartADayLaterIsAReturnWithADayAway) {
    eng::SysTime quitAt;
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        HireAnEarner(first.world());
        first.driver.Seconds(5);
        // One cooldown outlasts the day and one does not: 100000 - 86400 leaves 13600, while 50
        // must stop at 0 and not go negative.
        for (float cooldown : {100000.0f, 50.0f}) {
            first.save().dungeon_Inventory.datas.emplace_back();
            first.save().dungeon_Inventory.datas.back().cooldown = cooldown;
        }
        first.driver.Quit();
        // Read inside the block, because the clock belongs to the first run and goes with it.
        quitAt = first.driver.clock().UtcNow();
    }
    Play_Run second(quitAt + std::chrono::hours(24));
    ASSERT_TRUE(second.UntilReady());
    ASSERT_EQ(second.timePassed.size(), 1u);
    EXPECT_EQ(second.timePassed[0].seconds, 86400);
    EXPECT_EQ(second.timePassed[0].days, 1);
    EXPECT_FALSE(second.timePassed[0].isFromFocus);
    EXPECT_LT(Find(second.events, "onTimePassed"), Find(second.events, "onPlaySceneInitialize"));
    // Only 14400 s, four hours, of the 86400 away are kept for the passive income.
    EXPECT_EQ(second.save().passiveIncomeSecondStack, 14400);
    EXPECT_EQ(second.save().save_Time_Inventory.totalSecondPassedStack, 0);  // a day's stack is cleared
    EXPECT_EQ(second.save().loginCount, 2);
    // The day away runs the dungeons' cooldowns down (a new day may clear them too).
    EXPECT_LE(second.save().dungeon_Inventory.datas[0].cooldown, 100000 - 86400);
    EXPECT_EQ(second.save().dungeon_Inventory.datas[1].cooldown, 0);
    EXPECT_EQ(folder.prefs().GetInt(game::Play_Scene_Controller::kSessionCountKey), 2);
}

// Counters a damaged value or a very old save carries to their limit stay there: a session count
// at the largest int, and the passive income's seconds when the time away itself saturates (a
// return eighty years on, at start and on focus).
TEST_F(PlayStartTest, CountersAtTheirLimitsSaturate) {
    // 24 * 365 * 80 hours is 2,522,880,000 s, above the largest int of 2,147,483,647, so the
    // seconds away cannot fit and must be clamped.
    constexpr auto kEightyYears = std::chrono::hours(24 * 365 * 80);
    eng::SysTime quitAt;
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        HireAnEarner(first.world());
        // Starts the stack at its limit, so any further gain would show as a larger number and a
        // wrapped sum as a smaller one.
        first.save().passiveIncomeSecondStack = 14400;
        first.driver.Pause();
        first.driver.Frames(1);
        first.driver.clock().Set(first.driver.clock().UtcNow() + kEightyYears);
        first.driver.Resume();
        first.driver.Frames(2);
        EXPECT_EQ(first.save().passiveIncomeSecondStack, 14400);
        first.driver.Quit();
        quitAt = first.driver.clock().UtcNow();
    }
    // Set once the first run is gone, so nothing it writes can replace the value. The next start
    // would count one more, which an int at its maximum cannot hold.
    folder.prefs().SetInt(game::Play_Scene_Controller::kSessionCountKey, INT_MAX);
    Play_Run second(quitAt + kEightyYears);
    ASSERT_TRUE(second.UntilReady());
    ASSERT_EQ(second.timePassed.size(), 1u);
    EXPECT_EQ(second.timePassed[0].seconds, INT_MAX);
    EXPECT_EQ(second.save().passiveIncomeSecondStack, 14400);
    EXPECT_EQ(folder.prefs().GetInt(game::Play_Scene_Controller::kSessionCountKey), INT_MAX);
}

// Killed while playing: no pause came, so the time away runs from the last file written (the
// backup), not from the last time the player left.
TEST_F(PlayStartTest, AfterAKillTimeAwayCountsFromTheLastSave) {
    eng::SysTime killedAt;
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        first.driver.Pause();
        first.driver.Frames(1);
        first.driver.Resume();
        first.driver.Frames(1);
        // Moves only the clock; the 31 s played next do not move it, so the backup carries the
        // same time as killedAt. Counting from the pause instead would give 4200 s below, not
        // 3600.
        first.driver.clock().AdvanceSeconds(600);  // ten minutes of play
        first.driver.Seconds(31);                  // the backup is written
        // The block ends without a Quit, which is what makes this a kill.
        killedAt = first.driver.clock().UtcNow();
    }
    Play_Run second(killedAt + std::chrono::hours(1));
    ASSERT_TRUE(second.UntilReady());
    ASSERT_EQ(second.timePassed.size(), 1u);
    EXPECT_EQ(second.timePassed[0].seconds, 3600);
}

TEST_F(PlayStartTest, AppClosedDuringTheIntroSetsUpTheFirstWorldAgainWithoutASecondRecord) {
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        // With no cutscene marked as watched, the next start sets the first world up again
        // although a save exists.
        first.save().cutSceneWatched.clear();  // closed before the intro was over
        first.driver.Quit();
    }
    Play_Run second;
    ASSERT_TRUE(second.UntilReady());
    EXPECT_TRUE(second.timePassed.empty());
    EXPECT_EQ(second.save().datas.size(), 1u);
    const game::New_Building_Order* order = second.session->design->game_Database->m_NewBuildingOrder();
    // The second setup must refill the build orders, not add to them: a doubled list would have
    // twice this size. Without an order asset the list stays empty.
    EXPECT_EQ(second.save().datas[0].build_Order_Inventory.datas.size(), order ? order->datas.size() : 0u);
}

}  // namespace

namespace {

TEST_F(PlayStartTest, ALandingAfterAWarpHoldsTheCameraForAboutSixSeconds) {
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        first.save().isPortalWarp = true;  // as the warp button leaves it
        first.driver.Quit();
    }
    Play_Run second;
    ASSERT_TRUE(second.UntilReady());
    EXPECT_FALSE(second.save().isPortalWarp);
    EXPECT_TRUE(game::Play_Scene_Controller::isCameraZoomWorldSwitching);
    // The checks at 5.5 s and 6.5 s bracket the end of the hold. The flag is static, so it is read
    // without a controller.
    second.driver.Seconds(5.5);
    EXPECT_TRUE(game::Play_Scene_Controller::isCameraZoomWorldSwitching);
    second.driver.Seconds(1);
    EXPECT_FALSE(game::Play_Scene_Controller::isCameraZoomWorldSwitching);
}

TEST_F(PlayStartTest, WorkersComeBackFromTheirMirrorWithoutTheirWork) {
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        game::Save::Data& world = first.save().datas[0];
        // Gives the saved world some work, so that its absence after the second start means
        // something.
        world.builder_Upgrade_Inventory.emplace_back();
        first.driver.Quit();
    }
    game::Save_Workers mirror;
    mirror.datas.emplace_back();
    mirror.datas.back().uid = "WORKER_1";
    // The key ends in the world's index, here 0 for datas[0]. It is written after the first run
    // has quit, so that run cannot overwrite it.
    folder.prefs().SetString(std::string(game::Save::kWorkersKey) + "0",
                             eng::json::Dump(eng::json::ToJson(mirror)));
    Play_Run second;
    ASSERT_TRUE(second.UntilReady());
    const game::Save::Data& world = second.save().datas[0];
    ASSERT_EQ(world.save_Workers.datas.size(), 1u);
    EXPECT_EQ(world.save_Workers.datas[0].uid, "WORKER_1");
    EXPECT_TRUE(world.builder_Upgrade_Inventory.empty());
}

}  // namespace

namespace {

// A desktop window that loses focus keeps playing: the minutes it went on running are not paid
// again as time away when it gets focus back.
TEST_F(PlayStartTest, TimeTheGameKeptRunningWhileUnfocusedIsNoTimeAway) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.FocusLost();
    run.driver.Frames(1);
    run.driver.Seconds(120);                      // still drawn and ticking
    // The clock moves 150 s while 120 s were played, and only the difference of 30 s counts as
    // time away.
    run.driver.clock().AdvanceSeconds(120 + 30);  // 30 s of it the machine slept
    run.driver.FocusGained();
    run.driver.Frames(1);
    ASSERT_EQ(run.timePassed.size(), 1u);
    // The frames played around the focus change add fractions of a second, hence the tolerance of
    // 1.
    EXPECT_NEAR(run.timePassed[0].seconds, 30, 1);
}

}  // namespace
