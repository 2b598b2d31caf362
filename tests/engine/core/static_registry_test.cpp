#include <gtest/gtest.h>

#include "engine/core/static_registry.h"

using eng::StaticRegistry;

namespace {

eng::Static<int> g_counter(5);

TEST(StaticRegistryTest, StaticGoesBackToItsInitialValue) {
    g_counter = 12;
    EXPECT_EQ(g_counter.get(), 12);
    StaticRegistry::ResetAll();
    EXPECT_EQ(g_counter.get(), 5);
}

// A reset that touches a lazily built static makes it register while the resets run.
TEST(StaticRegistryTest, ResetMayRegisterMoreResets) {
    static int lateRuns = 0;
    static bool registered = false;
    StaticRegistry::Register([] {
        if (registered) return;
        registered = true;
        for (int i = 0; i < 100; ++i) StaticRegistry::Register([] { ++lateRuns; });
    });
    StaticRegistry::ResetAll();
    const int afterFirst = lateRuns;
    StaticRegistry::ResetAll();
    EXPECT_EQ(lateRuns - afterFirst, 100);
}

}  // namespace
