#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

// The subscriptions are kept in room that grows as the listens come (one, two, then doubling):
// each must still undo its own listen after the moves, and skip its event once that died first.
TEST(ListenTest, EveryListenIsUndoneWhateverTheCountAndWhicheverEventsDiedFirst) {
    for (int count : {1, 2, 3, 4, 5, 9}) {
        Driver d;
        std::vector<std::unique_ptr<Event<>>> events;
        auto& c = d.world().CreateEntity("c").AddComponent<Component>();
        int heard = 0;
        for (int i = 0; i < count; ++i) {
            events.push_back(std::make_unique<Event<>>());
            c.Listen(*events.back(), [&heard, i] { heard += 1 << i; });
        }
        for (auto& e : events) e->Invoke();
        EXPECT_EQ(heard, (1 << count) - 1) << count << " listens";
        for (int i = 1; i < count; i += 2) events[static_cast<std::size_t>(i)].reset();
        d.world().Destroy(c.entity());
        d.Frames(1);
        for (auto& e : events) {
            if (!e) continue;
            EXPECT_FALSE(e->HasListeners()) << count << " listens";
        }
    }
}

}  // namespace
