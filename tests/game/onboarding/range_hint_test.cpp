// The hint ring: each announced area shows it there for four game seconds, scaled by the range;
// a second area moves it and starts the seconds again; slow motion stretches them.
#include <gtest/gtest.h>

#include "game/foundation/debugger.h"
#include "game/onboarding/range_hint.h"
#include "game/requests/request_panel.h"
#include "support/driver.h"

namespace {

using game::Range_Hint;

struct RingCase {
    const char* name;
    float speed;          // the game-speed factor
    double secondAreaAt;  // seconds after the first; negative: none
    double shownUntil;    // seconds after the first area the ring still shows
    double hiddenAfter;   // and is gone
};

class RangeHintTest : public ::testing::TestWithParam<RingCase> {
protected:
    testing_support::Driver d;
    Range_Hint* hint = nullptr;

    void SetUp() override {
        eng::Entity& e = d.world().CreateEntity("Range_Hint");
        eng::Entity& main = d.world().CreateEntity("Main", &e.transform());
        eng::Entity& ring = d.world().CreateEntity("Ring", &main.transform());
        hint = &e.AddComponent<Range_Hint>();
        hint->objMain = &main;
        hint->obj = &ring;
        main.SetActive(false);
    }
    bool Shown() const { return hint->objMain->activeSelf(); }
};

TEST_P(RangeHintTest, ShowsForFourGameSecondsFromTheLastArea) {
    const RingCase& c = GetParam();
    game::Debugger::speedChange(c.speed);
    EXPECT_FALSE(Shown());
    game::Request_Panel::onHintArea.Invoke({3, 0, 4}, 2, 1);
    d.Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(hint->transform().position(), (eng::Vec3{3, 0, 4}));
    EXPECT_EQ(hint->obj->transform().localScale(), (eng::Vec3{1.8f, 1.6f, 1.8f}));
    if (c.secondAreaAt >= 0) {
        d.Seconds(c.secondAreaAt);
        game::Request_Panel::onHintArea.Invoke({-5, 0, 1}, 0, 1);
        EXPECT_EQ(hint->transform().position(), (eng::Vec3{-5, 0, 1}));
        EXPECT_EQ(hint->obj->transform().localScale(), (eng::Vec3{0, 0, 0})) << "a finger's area has no size";
        d.Seconds(c.shownUntil - c.secondAreaAt);
    } else {
        d.Seconds(c.shownUntil);
    }
    EXPECT_TRUE(Shown());
    d.Seconds(c.hiddenAfter - c.shownUntil);
    EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(Rings, RangeHintTest,
                         ::testing::Values(RingCase{"one_area", 1, -1, 3.9, 4.1},
                                           RingCase{"second_area_restarts", 1, 2, 5.9, 6.1},
                                           RingCase{"slow_motion", 0.1f, -1, 39.5, 40.5}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
