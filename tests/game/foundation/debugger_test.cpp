/*
 * Pins down Debugger's static speed factor and playing time. The factor is the base plus the
 * multiplier, and slow motion replaces that sum with 0.1. Playing time starts from the stored
 * prefs value, grows by seconds scaled with the factor, and goes back to prefs on quit.
 */
#include "game/foundation/debugger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/prefs.h"
#include "support/driver.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

TEST(DebuggerTest, SpeedFactorFollowsBaseMultiplierAndSlowMotion) {
    testing_support::Driver d;
    std::vector<float> raised;
    Debugger::onSpeedChange.Add([&](float f) { raised.push_back(f); });
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 1);
    Debugger::SetSlowMotion(true);
    Debugger::SetSpeedMultiplier(2);
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 0.1f);
    Debugger::SetSlowMotion(false);
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 3);
    Debugger::speedChange(4);  // the setter writes the base
    EXPECT_FLOAT_EQ(Debugger::realSpeedChange, 4);
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 6);
    // Three values for the three Set calls; writing the base through speedChange(4) raises
    // nothing.
    EXPECT_EQ(raised, (std::vector<float>{0.1f, 0.1f, 3}));
}

TEST(DebuggerTest, PlayingTimeCountsGameSecondsAndIsKeptOnQuit) {
    testing_support::TempDataFolder folder;
    folder.prefs().SetFloat(Debugger::kPlayingTimeKey, 100);
    testing_support::Driver d;
    d.world().CreateEntity("debug").AddComponent<Debugger>();
    EXPECT_FLOAT_EQ(Debugger::totalSeconds, 100);
    d.Frames(1);  // the start sets the base back to 1
    Debugger::SetSpeedMultiplier(1);
    d.Seconds(10);
    d.Quit();
    // Base 1 plus multiplier 1 doubles time: 100 + 10 x 2 = 120. The tolerance leaves room for the
    // single frame run earlier.
    EXPECT_NEAR(folder.prefs().GetFloat(Debugger::kPlayingTimeKey), 120, 0.1);
}

}  // namespace
