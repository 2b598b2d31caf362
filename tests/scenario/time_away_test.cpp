// Away for two days and an hour, then back: what the catch-up left in the save, field by field
// against the save written on leaving. A return of focus pays the time away and nothing else;
// a cold start that late also runs the new day's rules and the start-up timers.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/live_frames.h"
#include "support/log_capture.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;
using testing_support::SaveRecords;

constexpr int kAway = 2 * 86400 + 3600;
constexpr float kDungeonCooldown = 200000;

enum class Ev { Pause, Resume, FocusLost, FocusGained };

struct Away_Case {
    const char* name;
    std::vector<Ev> leave, back;  // none: quit, and a cold start when back
};

SaveRecords Read(testing_support::TempDataFolder& folder) {
    return testing_support::Flatten(folder.files().ReadText(game::Save::kSaveFile).value_or(""));
}

std::string Text(float v) { return eng::json::Dump(eng::Json(v)); }
std::string Quoted(const char* s) { return std::string("\"") + s + "\""; }

class TimeAwayTest : public ::testing::TestWithParam<Away_Case> {
protected:
    // Plays ten seconds, leaves with the world's dungeon resting and ten seconds of income waiting.
    void PlayAndLeave(Play_Run& run) {
        ASSERT_TRUE(run.UntilReady());
        testing_support::LiveSeconds(run.driver, 10);
        ASSERT_EQ(run.save().dungeon_Inventory.datas.size(), 1u) << "the world's dungeon keeps its record";
        run.save().dungeon_Inventory.datas.front().cooldown = kDungeonCooldown;
        run.save().passiveIncomeSecondStack = 10;
        if (GetParam().leave.empty()) run.driver.Quit();
        for (Ev ev : GetParam().leave) Send(run, ev);
        run.driver.Frames(1);
        left = Read(folder);
    }
    void Send(Play_Run& run, Ev ev) {
        switch (ev) {
            case Ev::Pause: return run.driver.Pause();
            case Ev::Resume: return run.driver.Resume();
            case Ev::FocusLost: return run.driver.FocusLost();
            case Ev::FocusGained: return run.driver.FocusGained();
        }
    }
    void QuitAfterTheCatchUp(Play_Run& run) {
        run.driver.Frames(2);
        ASSERT_EQ(run.timePassed.size(), 1u);
        EXPECT_EQ(run.timePassed[0].seconds, kAway);
        EXPECT_EQ(run.timePassed[0].stack, kAway);  // paid with it, then cleared
        run.driver.Quit();
        run.driver.Frames(1);
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    SaveRecords left;
};

// What every return two days and an hour after 00:00:10 on 1 January leaves.
std::map<std::string, std::string> PaidTimeAway() {
    const std::string back = Quoted("01/03/2026 01:00:10");
    return {
        {"/passiveIncomeSecondStack", "14400"},
        {"/dungeon_Inventory/datas/0/cooldown", Text(kDungeonCooldown - kAway)},
        {"/save_Time_Inventory/totalSecondPassed", std::to_string(kAway)},
        {"/save_Time_Inventory/totalHourPassed", "49"},
        {"/save_Time_Inventory/totalDayPassed", "2"},
        {"/save_Time_Inventory/dtOnEnterGame", back},
        {"/save_Time_Inventory/dtOnUnfocusGame", back},
        {"/save_Time_Inventory/dtOnSave", back},
        {"/save_Time_Inventory/day", "3"},
        {"/save_Time_Inventory/utcDay", "20456"},
        {"/datas/0/aggressiveBeastTimer", Text(0)},  // the raid timer ran out while away
    };
}

TEST_P(TimeAwayTest, TheCatchUpPaysTheTimeAwayAndChangesNothingElse) {
    std::map<std::string, std::string> expected = PaidTimeAway();
    if (!GetParam().leave.empty()) {
        Play_Run run;
        PlayAndLeave(run);
        run.driver.clock().AdvanceSeconds(kAway);
        for (Ev ev : GetParam().back) Send(run, ev);
        QuitAfterTheCatchUp(run);
        EXPECT_TRUE(run.timePassed[0].isFromFocus);
    } else {
        eng::SysTime quitAt;
        {
            Play_Run first;
            PlayAndLeave(first);
            quitAt = first.driver.clock().UtcNow();
        }
        Play_Run run(quitAt + std::chrono::seconds(kAway));
        ASSERT_TRUE(run.UntilReady());
        QuitAfterTheCatchUp(run);
        EXPECT_FALSE(run.timePassed[0].isFromFocus);
        // The new day clears the resting dungeon, counts a day of play and renews the offers;
        // the wise men's countdowns ran out while away and are armed again.
        const game::GameSettingData& g = run.settings();
        expected["/dungeon_Inventory/datas/0/cooldown"] = Text(0);
        expected["/dayStackForDaily"] = "2";
        expected["/merchant_Daily_Save/day"] = "3";
        expected["/loginCount"] = "2";
        // Nobody in the village earns with the time away, so its seconds are not kept.
        expected["/passiveIncomeSecondStack"] = "0";
        expected["/datas/0/wiseman_Inventory/datas/0/timeLeft"] = Text(g.wisemanCooldown);
        expected["/datas/0/wiseman_Inventory/datas/1/timeLeft"] = Text(g.wisemanSpeedCooldown);
    }
    ASSERT_FALSE(left.empty());
    // Every save counts up the save count; all else changes only as the time away says.
    const SaveRecords after = Read(folder);
    EXPECT_GT(std::stoll(after.at("/saveCount")), std::stoll(left.at("/saveCount")));
    std::map<std::string, std::string> changes = testing_support::Changes(left, after);
    changes.erase("/saveCount");
    // The rewarded requests' cooldown runs with play only: the time away takes nothing off it.
    ASSERT_TRUE(changes.count("/datas/0/rewardedRequestCooldown"));
    EXPECT_GT(std::stof(changes["/datas/0/rewardedRequestCooldown"]), std::stof(left.at("/datas/0/rewardedRequestCooldown")) - 5);
    changes.erase("/datas/0/rewardedRequestCooldown");
    // A restored walker clears the fog where it stands at its first fog step, a little on from its
    // last clearing before the quit: the fog tiles' pixels may take that in.
    std::erase_if(changes, [](const auto& c) {
        return c.first.rfind("/datas/0/fog_Of_War_Inventory/fowSaveDatas/_values/", 0) == 0;
    });
    EXPECT_EQ(changes, expected);
}

const Away_Case kCases[] = {
    {"paused_then_unfocused", {Ev::Pause, Ev::FocusLost}, {Ev::FocusGained, Ev::Resume}},
    {"unfocused_then_paused", {Ev::FocusLost, Ev::Pause}, {Ev::Resume, Ev::FocusGained}},
    {"quit_and_cold_start", {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Returns, TimeAwayTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
