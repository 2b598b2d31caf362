/*
 * Checks that timed events are announced when their hours run out, and that the manager copes with
 * a missing file, a damaged one and a bad file name. Tests write the events file or leave it out,
 * then create the manager, which loads and checks its list at once. The driver moves the clock,
 * while announcements gathered from a static event and the file read back show the outcome.
 */
#include <gtest/gtest.h>

#include "engine/platform/json.h"
#include "game/foundation/timed_events_manager.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

TimedEvent Event(std::string title, bool repeating, int hours, int startUnix) {
    TimedEvent e;
    e.eventTitle = std::move(title);
    e.repeating = repeating;
    e.hours = hours;
    e.eventStartUnix = startUnix;
    return e;
}

class TimedEvents : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    testing_support::Driver driver;
    std::vector<std::string> announced;
    // Must equal the driver's starting clock in Unix seconds, because start times the manager sets
    // are compared with it.
    int now = 1767225600;

    void SetUp() override {
        TimedEventsManager::OnTimedEventComplete.Add([this](const TimedEvent& e) { announced.push_back(e.eventTitle); });
    }
    void WriteFile(const TimedEventsSave& s) { folder.files().WriteText("/TimeEvents", eng::json::Write(s)); }
    TimedEventsSave ReadFile() {
        TimedEventsSave s;
        eng::json::ReadOverwrite(*folder.files().ReadText("/TimeEvents"), s);
        return s;
    }
    // Loading happens inside this call, so a file that is to be read must be written first.
    TimedEventsManager& Create(TimedEventsSave scene = {}, std::string file = TimedEventsManager::kDefaultFileName) {
        return driver.world().CreateEntity("Timed").AddComponent<TimedEventsManager>(std::move(scene), std::move(file));
    }
};

TEST_F(TimedEvents, RunOutEventsAreAnnouncedOnceAndRepeatingOnesRestart) {
    TimedEventsSave s;
    // The first two ended 3600 s ago (7200 - 3600), while "later" has 10800 - 7200 = 3600 s left.
    s.allEvents = {Event("daily", true, 1, now - 7200), Event("once", false, 1, now - 7200),
                   Event("later", false, 3, now - 7200)};
    WriteFile(s);
    TimedEventsManager& m = Create();
    EXPECT_EQ(announced, (std::vector<std::string>{"daily", "once"}));
    // The restart counts from the moment of the check, not from the old end an hour earlier.
    EXPECT_EQ(m.timedEvents.allEvents[0].eventStartUnix, now);
    EXPECT_FALSE(m.timedEvents.allEvents[0].completed);
    EXPECT_TRUE(m.timedEvents.allEvents[1].completed);

    // Checks every 2 s: nothing more is due, however often it looks.
    driver.Seconds(10);
    EXPECT_EQ(announced.size(), 2u);

    // These 10801 s span three periods of "daily", yet it is announced a single time.
    driver.clock().AdvanceSeconds(3 * 3600 + 1);
    driver.Seconds(2.1);
    EXPECT_EQ(announced, (std::vector<std::string>{"daily", "once", "daily", "later"}));

    // Completion is written on quit, so a relaunch does not announce it again.
    driver.Quit();
    EXPECT_TRUE(ReadFile().allEvents[1].completed);
}

TEST_F(TimedEvents, AMissingFileIsMadeFromTheSceneListStartingNow) {
    TimedEventsSave scene;
    // Counted from 0, the 168 hours would be long over; the start becomes now before the check, so
    // nothing is announced.
    scene.allEvents = {Event("weekly", true, 168, 0)};
    Create(scene);
    EXPECT_TRUE(announced.empty());
    TimedEventsSave written = ReadFile();
    ASSERT_EQ(written.allEvents.size(), 1u);
    EXPECT_EQ(written.allEvents[0].eventStartUnix, now);
    EXPECT_EQ(TimedEventsManager::UnixTimeStampToDateTime(now).year, 2026);
}

// A second damage in the same second keeps its own copy beside the first.
TEST_F(TimedEvents, ADamagedFileIsKeptAsideAndTheSceneListUsed) {
    // The brackets balance, so this text is not cut short, yet the load must still treat it as
    // damaged.
    const std::string deep = "{\"allEvents\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    folder.files().WriteText("/TimeEvents", "{not json");
    TimedEventsSave scene;
    scene.allEvents = {Event("weekly", true, 168, 0)};
    TimedEventsManager& m = Create(scene);
    EXPECT_EQ(m.timedEvents.allEvents.size(), 1u);
    EXPECT_TRUE(log.Contains("damaged"));
    folder.files().WriteText("/TimeEvents", deep);
    m.LoadTimedEvents();
    EXPECT_EQ(m.timedEvents.allEvents.size(), 1u);
    EXPECT_EQ(folder.TextsStartingWith("TimeEvents.damaged-"), (std::vector<std::string>{deep, "{not json"}));
}

TEST_F(TimedEvents, OnlyAPlainFileNameInsideTheDataFolderIsUsed) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {{"TimeEvents", true}, {"events.json", true}, {"", false}, {"..", false}, {"../outside", false},
                 {"/etc/passwd", false}, {"a\\b", false}, {"C:x", false}, {"bad\nname", false}};
    for (const Case& c : cases) EXPECT_EQ(TimedEventsManager::IsPlainFileName(c.name), c.plain) << c.name;

    // A refused name does not stop the manager: it logs the refusal and uses the default file.
    TimedEventsManager& m = Create({}, "../escape");
    EXPECT_EQ(m.FilePath(), "/TimeEvents");
    EXPECT_TRUE(folder.files().Exists("/TimeEvents"));
    EXPECT_TRUE(log.Contains("no plain file name"));
}

}  // namespace
