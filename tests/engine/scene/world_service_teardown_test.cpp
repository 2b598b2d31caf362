/*
 * Destroys a world holding two services, where the younger one's destructor records in static
 * flags what it can still look up.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"

using namespace eng;

namespace {

struct Earlier : WorldService {
    explicit Earlier(World&) {}
    bool alive = true;
    ~Earlier() override { alive = false; }
};

// Like an interface service that lets go of the input service it listened to.
struct Later : WorldService {
    // Asking for Earlier here makes it the older service, though the test requests only Later.
    explicit Later(World& w) : world(w) { world.Service<Earlier>(); }
    ~Later() override {
        Earlier* e = world.FindService<Earlier>();
        sawEarlierAlive = e && e->alive;
        sawItselfGone = world.FindService<Later>() == nullptr;
    }
    World& world;
    // Static because the service is already destroyed when the test reads the results.
    static inline bool sawEarlierAlive = false;
    static inline bool sawItselfGone = false;
};

TEST(WorldServiceTeardown, ServicesGoNewestFirstAndCanStillReachOlderOnes) {
    {
        World world;
        world.Service<Later>();
    }
    EXPECT_TRUE(Later::sawEarlierAlive);
    EXPECT_TRUE(Later::sawItselfGone);
}

}  // namespace
