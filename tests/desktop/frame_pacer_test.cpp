// The window's frame rate: full while the player acts or the screen moves, lower while the
// village only breathes, a slow tick when nothing is drawn.
#include "engine/backends/sdl/frame_pacer.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

struct PaceCase {
    const char* name;
    double sinceInput;  // seconds since the last input event; negative for none yet
    double drawnShare;  // of the screen, by the last frame
    double expected;
};

class FramePacerTest : public testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTest, PicksTheFrameLength) {
    const PaceCase& c = GetParam();
    FramePacer pacer;
    const double now = 100;
    if (c.sinceInput >= 0) pacer.Input(now - c.sinceInput);
    EXPECT_DOUBLE_EQ(pacer.Interval(now, c.drawnShare), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerTest,
    testing::Values(
        PaceCase{"JustTappedNothingDrawn", 0.1, 0, FramePacer::kActiveSeconds},
        PaceCase{"MomentumAfterAFling", 1.9, 0.01, FramePacer::kActiveSeconds},
        PaceCase{"CameraGlideWithNoHand", -1, 1.0, FramePacer::kActiveSeconds},
        PaceCase{"ScreenMovingAtTheEdgeShare", 30, FramePacer::kMovingShare, FramePacer::kActiveSeconds},
        PaceCase{"WorkersBreathing", 30, 0.013, FramePacer::kIdleSeconds},
        PaceCase{"CalmJustAfterTheHandLeft", FramePacer::kCalmAfterSeconds, 0.013, FramePacer::kIdleSeconds},
        PaceCase{"StillPicture", 30, 0, FramePacer::kStillSeconds},
        PaceCase{"StillFromTheStart", -1, 0, FramePacer::kStillSeconds}),
    [](const testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

TEST(FramePacer, AnInputBringsTheFullRateBackAtOnce) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.Interval(50, 0), FramePacer::kStillSeconds);
    pacer.Input(50);
    EXPECT_DOUBLE_EQ(pacer.Interval(50, 0), FramePacer::kActiveSeconds);
    EXPECT_DOUBLE_EQ(pacer.Interval(50 + FramePacer::kCalmAfterSeconds, 0), FramePacer::kStillSeconds);
}

}  // namespace
