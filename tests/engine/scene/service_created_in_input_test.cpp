#include <gtest/gtest.h>

#include "support/driver.h"

using namespace eng;

namespace {

struct Late : WorldService {
    explicit Late(World&) {}
    int inputs = 0;
    void OnInput(World&) override { ++inputs; }
};

// A pointer handler that makes a service on first use while the frame's input is applied.
TEST(ServiceCreatedInInputTest, NewServiceJoinsTheFrameWithoutBreakingIt) {
    testing_support::Driver d;
    World& w = d.world();
    w.Service<Input>().onPointer.Add([&](const PointerEvent&) {
        for (int i = 0; i < 20; ++i) w.Service<Late>();  // one new service, found afterwards
    });
    d.Press({1, 1});
    d.Frames(1);
    ASSERT_NE(w.FindService<Late>(), nullptr);
    EXPECT_EQ(w.FindService<Late>()->inputs, 1);  // its OnInput already ran in that frame
    d.Frames(1);
    EXPECT_EQ(w.FindService<Late>()->inputs, 2);
}

}  // namespace
