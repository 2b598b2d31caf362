/*
 * Checks how a counter text follows a float value: a change is announced through OnAmountChanged,
 * and NumberLerp then counts toward the new amount or snaps to it. The fixture wires one value to
 * one text, and each test changes the value and advances the clock. The tag cases call the parser
 * directly.
 */
#include "game/presentation/number_lerp.h"

#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/log_capture.h"

namespace {

using game::NumberLerp;

struct NumberLerpTest : ::testing::Test {
    testing_support::Driver d;
    game::ScriptableFloat value;
    eng::Entity& e = d.world().CreateEntity("counter");
    eng::Text& text = e.AddComponent<eng::Text>();
    NumberLerp& lerp = e.AddComponent<NumberLerp>();
    NumberLerpTest() {
        // The value has to be set before Init, which otherwise only reports that it is missing.
        lerp.currency = &value;
        lerp.Init();
        lerp.Reset();
    }
    void Set(float v) {
        value.amount = v;
        value.OnAmountChanged.Invoke(v);
    }
};

TEST_F(NumberLerpTest, ConstantModeCountsFortyUnitsASecond) {
    int ends = 0;
    lerp.endLerp.Add([&] { ++ends; });
    Set(100);
    // At 40 units a second, 1.25 s gives 50 and 2.45 s gives 98. The end at 100 takes 2.5 s, so
    // endLerp fires only in the last 0.1 s.
    d.Seconds(1.25);
    EXPECT_NEAR(lerp.lerpingValue, 50, 2);
    d.Seconds(1.2);
    EXPECT_EQ(ends, 0);
    d.Seconds(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(text.text, "100");
}

TEST_F(NumberLerpTest, DownOnARisingValueSnapsAtOnce) {
    // Down animates falling values only, so a rise is written at once.
    lerp.lerpDirection = NumberLerp::LerpDirection::Down;
    Set(30);
    d.Frames(2);
    EXPECT_EQ(text.text, "30");
    EXPECT_FALSE(lerp.isLerping);
}

TEST_F(NumberLerpTest, ALeadingIconTagIsKept) {
    text.text = "<sprite=2> 15";
    lerp.ReadTMP();
    EXPECT_FLOAT_EQ(lerp.initialValue, 15);
    Set(20);
    d.Seconds(1);
    // The tag is kept but the space after it is not.
    EXPECT_EQ(text.text, "<sprite=2>20");
    text.text = "7";
    lerp.Reset();
    // The text "7" has no tag, so the rewritten text has none either.
    EXPECT_EQ(text.text, "20");
}

TEST(NumberLerpTag, FindsTheFirstLettersEqualsDigitsTag) {
    struct Case {
        const char* text;
        const char* tag;
    };
    // Letters, an equals sign and digits must fill the brackets exactly: "<b>" is skipped, and an
    // empty side or a leading space gives no tag.
    for (const Case& c : {Case{"<sprite=0>12", "<sprite=0>"}, Case{"<b>x<icon=12>3", "<icon=12>"},
                          Case{"<sprite=>1", ""}, Case{"<=3>1", ""}, Case{"< sprite=1>", ""}, Case{"9", ""}})
        EXPECT_EQ(NumberLerp::FindSpriteTag(c.text), c.tag) << c.text;
}

TEST(NumberLerpMissing, WithoutAValueItSaysSo) {
    testing_support::Driver d;
    testing_support::LogCapture log;
    d.world().CreateEntity("n").AddComponent<NumberLerp>().Init();
    EXPECT_TRUE(log.Contains(NumberLerp::kMissingValue));
}

}  // namespace
