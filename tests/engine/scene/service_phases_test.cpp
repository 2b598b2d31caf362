// A frame calls only the services at work in each phase, yet every working hook keeps running,
// in creation order, and a service made during a phase joins that phase and the rest of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driver.h"

using namespace eng;

namespace {

std::vector<std::string> g_log;

struct Ends : WorldService {  // idle in every phase but physics and the end of the frame
    explicit Ends(World&) {}
    void OnPhysics(World&) override { g_log.push_back("ends.physics"); }
    void OnEndFrame(World&) override { g_log.push_back("ends.end"); }
};

struct Idle : WorldService {
    explicit Idle(World&) {}
};

struct Late : WorldService {
    explicit Late(World&) {}
    void OnAnimate(World&) override { g_log.push_back("late.animate"); }
    void OnVisibility(World&) override { g_log.push_back("late.visibility"); }
};

struct Maker : WorldService {
    explicit Maker(World&) {}
    void OnAnimate(World& w) override {
        g_log.push_back("maker.animate");
        w.Service<Late>();
    }
};

TEST(ServicePhasesTest, WorkingHooksRunInCreationOrderAndAServiceMadeMidPhaseJoinsIt) {
    g_log.clear();
    testing_support::Driver d;
    World& w = d.world();
    w.Service<Ends>();
    w.Service<Idle>();
    w.Service<Maker>();
    const std::vector<std::string> frame = {"ends.physics", "maker.animate", "late.animate", "late.visibility",
                                            "ends.end"};
    for (int i = 0; i < 3; ++i) {
        g_log.clear();
        d.Frames(1);
        EXPECT_EQ(g_log, frame) << "frame " << i;
    }
}

}  // namespace
