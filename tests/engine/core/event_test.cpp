#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"

using eng::Event;
using eng::EventToken;

namespace {

TEST(EventTest, ListenersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> seen;
    e.Add([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    e.Add([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    e.Add([&](int n, const std::string& s) { seen.push_back("c" + std::to_string(n) + s); });
    e.Invoke(7, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a7x", "b7x", "c7x"}));
}

TEST(EventTest, SameHandlerAddedTwiceRunsTwiceAndRemovingOneTokenKeepsTheOther) {
    Event<> e;
    int calls = 0;
    auto handler = [&] { ++calls; };
    EventToken first = e.Add(handler);
    e.Add(handler);
    e();
    EXPECT_EQ(calls, 2);
    e.Remove(first);
    e.Remove(first);  // a second removal of the same token does nothing
    e.Remove(12345);  // nor does an unknown token
    e();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(EventTest, HasListenersFollowsAddAndRemove) {
    Event<> e;
    EXPECT_FALSE(e.HasListeners());
    EventToken t = e.Add([] {});
    EXPECT_TRUE(e.HasListeners());
    e.Remove(t);
    EXPECT_FALSE(e.HasListeners());
    e();  // raising with no listeners is harmless
}

// Changes made by a listener while the event runs apply from the next raise.
TEST(EventTest, RaiseRunsOnASnapshot) {
    Event<> e;
    std::vector<std::string> seen;
    EventToken later = 0;
    e.Add([&] {
        seen.push_back("first");
        e.Add([&] { seen.push_back("added"); });
        e.Remove(later);
    });
    later = e.Add([&] { seen.push_back("later"); });

    e();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "later"}));
    seen.clear();
    e();
    // "later" is gone; the first raise added one listener and this one adds another.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(e.ListenerCount(), 3u);
}

TEST(EventTest, ListenerMayRemoveItselfAndClearTheEventWhileRunning) {
    Event<> e;
    int self = 0, other = 0;
    EventToken selfToken = 0;
    selfToken = e.Add([&] {
        ++self;
        e.Remove(selfToken);
    });
    e.Add([&] {
        ++other;
        e.Clear();
    });
    e();
    e();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(e.HasListeners());
}

// Removals in any order (from the front as a world is torn down, from the back, in the middle),
// also during a raise and with an empty handler among them, leave the others running in
// subscription order and counted right.
TEST(EventTest, ManyRemovalsKeepTheRestInOrder) {
    Event<> e;
    std::vector<int> seen;
    std::vector<EventToken> tokens;
    for (int i = 0; i < 40; ++i) tokens.push_back(e.Add([&seen, i] { seen.push_back(i); }));
    e.Add(nullptr);  // never called
    std::vector<int> kept;
    for (int i = 0; i < 40; ++i)
        if (i % 4 == 3) kept.push_back(i);
    for (int i = 0; i < 20; ++i)
        if (i % 4 != 3) e.Remove(tokens[static_cast<std::size_t>(i)]);
    for (int i = 39; i >= 20; --i)
        if (i % 4 != 3) e.Remove(tokens[static_cast<std::size_t>(i)]);
    EXPECT_EQ(e.ListenerCount(), kept.size());
    e();
    EXPECT_EQ(seen, kept);

    seen.clear();
    const EventToken last = tokens.back();
    e.Remove(tokens[3]);
    const EventToken added = e.Add([&] {
        seen.push_back(100);
        e.Remove(last);  // mid-raise: from the next raise on
    });
    e();
    kept.erase(kept.begin());
    std::vector<int> expected = kept;
    expected.push_back(100);
    EXPECT_EQ(seen, expected);
    e.Remove(added);
    seen.clear();
    e();
    kept.pop_back();
    EXPECT_EQ(seen, kept);
    EXPECT_EQ(e.ListenerCount(), kept.size());
}

struct Publisher {
    static inline eng::StaticEvent<int> onChanged;
};

TEST(EventTest, StaticEventsAreClearedByTheRegistry) {
    int got = 0;
    Publisher::onChanged.Add([&](int v) { got = v; });
    Publisher::onChanged(3);
    EXPECT_EQ(got, 3);
    eng::StaticRegistry::ResetAll();
    EXPECT_FALSE(Publisher::onChanged.HasListeners());
    Publisher::onChanged(9);
    EXPECT_EQ(got, 3);
}

}  // namespace
