/*
 * Simulates several runs of the app over one preferences folder and checks what the play time
 * tracker stores and counts. Each launch builds a new world at the remembered time, and each quit
 * moves that time forward before the world is dropped. What a later run knows of an earlier one
 * therefore comes through the stored preferences. A last test covers the network status on its
 * own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "engine/platform/network.h"
#include "game/foundation/network_status.h"
#include "game/foundation/play_time_tracker.h"
#include "game/foundation/time_stamp.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

class PlayTime : public ::testing::Test {
protected:
    // Lives as long as the test, while drivers come and go, so preferences written in one run are
    // there in the next.
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    std::unique_ptr<testing_support::Driver> driver;

    // One app run: a fresh world whose tracker starts on the first frame.
    PlayTimeTracker& Launch() {
        // Assigning here would build the new world before destroying an old one, which is why
        // QuitAndWait empties the pointer first.
        driver = std::make_unique<testing_support::Driver>(1.0f / 60);
        driver->clock().Set(now);
        auto& t = driver->world().CreateEntity("PlayTimeTracker").AddComponent<PlayTimeTracker>();
        driver->Frames(1);
        return t;
    }
    void QuitAndWait(double minutes) {
        driver->Quit();
        // Reads the clock while the driver still exists, so time played in the run counts as well
        // as the wait. Fractions of a second are cut off.
        now = driver->clock().UtcNow() + std::chrono::seconds(static_cast<int>(minutes * 60));
        driver.reset();
    }
    // The moment the first test reads back as 01/01/2026 00:00:00.
    eng::SysTime now = eng::TestClock::FromUnix(1767225600);
};

TEST_F(PlayTime, FirstRunStoresTheStartAndCountsOneSession) {
    PlayTimeTracker& t = Launch();
    eng::Prefs& prefs = folder.prefs();
    EXPECT_EQ(prefs.GetString(PlayTimeTracker::kDateInitializedKey), "01/01/2026 00:00:00");
    EXPECT_EQ(PlayTimeTracker::GetSessionCount(), 1);
    EXPECT_EQ(t.cachedSessionCount, 1);
    EXPECT_EQ(t.cachedDayPassed, 0);
    EXPECT_FALSE(prefs.HasKey(PlayTimeTracker::kLastSessionEndTimeKey));
    driver->Seconds(2);
    EXPECT_NEAR(t.timePlaying, 2.0, 0.05);
}

TEST_F(PlayTime, RelaunchWithinHalfAnHourContinuesTheSession) {
    Launch();
    QuitAndWait(10);
    PlayTimeTracker& t = Launch();
    EXPECT_EQ(PlayTimeTracker::GetSessionCount(), 1);
    // The cached count is filled only when a new session is counted, so a continued one leaves it
    // at 0 although the stored count is 1.
    EXPECT_EQ(t.cachedSessionCount, 0);

    QuitAndWait(40);
    PlayTimeTracker& later = Launch();
    EXPECT_EQ(PlayTimeTracker::GetSessionCount(), 2);
    EXPECT_EQ(later.cachedSessionCount, 2);
    EXPECT_EQ(folder.prefs().GetString(PlayTimeTracker::kLastSessionEndTimeKey), FormatStamp(NowUnixSeconds()));
    // Zero because the new session has just written the current time over the old end time, as the
    // line before shows.
    EXPECT_EQ(PlayTimeTracker::GetMinutePassed(), 0);
}

// A stored count at the top of its range stays there; one below zero starts over at one.
TEST_F(PlayTime, TheSessionCountNeverWraps) {
    for (auto [stored, next] : {std::pair{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-5, 1}}) {
        folder.prefs().SetInt(PlayTimeTracker::kSessionCountKey, stored);
        // A year before the test's clock, so every launch here is past the half hour and has to
        // count a session.
        folder.prefs().SetString(PlayTimeTracker::kLastSessionEndTimeKey, "01/01/2025 00:00:00");
        Launch();
        EXPECT_EQ(PlayTimeTracker::GetSessionCount(), next) << stored;
        QuitAndWait(0);
    }
}

TEST_F(PlayTime, DaysAreCountedInLocalTimeAndRounded) {
    Launch();
    // Truncation would give 2 days; the expected 3 shows that the tracker rounds.
    QuitAndWait(60 * 24 * 2.6);  // 2.6 days later
    PlayTimeTracker& t = Launch();
    EXPECT_EQ(t.cachedDayPassed, 3);
    EXPECT_EQ(PlayTimeTracker::GetDaysPassed(), "3");
}

TEST_F(PlayTime, UnreadableStoredDatesAreReplacedOrStartANewSession) {
    folder.prefs().SetString(PlayTimeTracker::kDateInitializedKey, "not a date");
    folder.prefs().SetString(PlayTimeTracker::kLastSessionEndTimeKey, "garbage");
    folder.prefs().SetInt(PlayTimeTracker::kSessionCountKey, 4);
    PlayTimeTracker& t = Launch();
    EXPECT_EQ(folder.prefs().GetString(PlayTimeTracker::kDateInitializedKey), "01/01/2026 00:00:00");
    // An end time that cannot be read is treated as a session long over, so the stored 4 goes up
    // to 5.
    EXPECT_EQ(t.cachedSessionCount, 5);
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST_F(PlayTime, ASecondTrackerRemovesItself) {
    PlayTimeTracker& first = Launch();
    auto& second = driver->world().CreateEntity("Another").AddComponent<PlayTimeTracker>();
    // The reference turns false once the component is destroyed. The plain reference above must
    // not be used after the next frame.
    eng::Ref<PlayTimeTracker> ref(second);
    driver->Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(PlayTimeTracker::Get(), &first);
}

TEST(NetworkStatusTest, FollowsThePlatformReachability) {
    testing_support::Driver driver;
    EXPECT_TRUE(NetworkStatus::IsNetworkOkay());
    eng::Network::SetReachability(eng::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(NetworkStatus::IsNetworkOkay());
    eng::Network::SetReachability(eng::NetworkReachability::NotReachable);
    EXPECT_FALSE(NetworkStatus::IsNetworkOkay());
}

}  // namespace
