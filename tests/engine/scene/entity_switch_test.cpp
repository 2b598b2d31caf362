#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

std::vector<std::string> g_heard;

// Switched off, the first one adds a component and moves the last child away: the components'
// walk goes on over the list as it stood, and the children's is the list after their hooks.
struct Hearer : Component {
    int id = 0;
    Entity* moveAway = nullptr;
    void OnDisable() override {
        g_heard.push_back("off " + std::to_string(id));
        if (id != 0) return;
        entity().AddComponent<Hearer>().id = 100;
        if (moveAway) moveAway->transform().SetParent(nullptr, false);
    }
    void OnEnable() override { g_heard.push_back("on " + std::to_string(id)); }
};

// Short lists are copied on the stack and long ones on the heap: both walk every component and
// child in order, whatever the hooks do to the lists on the way.
TEST(EntitySwitchTest, EveryComponentAndChildHearsASwitchAsTheListsStoodShortOrLong) {
    for (const int count : {3, 16, 17, 40}) {
        g_heard.clear();
        Driver d;
        Entity& root = d.world().CreateEntity("root");
        std::vector<Entity*> kids;
        for (int i = 0; i < count; ++i) {
            root.AddComponent<Hearer>().id = i;
            Entity& kid = d.world().CreateEntity("kid", &root.transform());
            kid.AddComponent<Hearer>().id = 1000 + i;
            kids.push_back(&kid);
        }
        root.GetComponent<Hearer>()->moveAway = kids.back();
        g_heard.clear();
        root.SetActive(false);
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) expected.push_back("off " + std::to_string(i));
        for (int i = 0; i + 1 < count; ++i) expected.push_back("off " + std::to_string(1000 + i));
        EXPECT_EQ(g_heard, expected) << count;
        for (int i = 0; i + 1 < count; ++i) EXPECT_FALSE(kids[i]->activeInHierarchy()) << count << " kid " << i;
        EXPECT_TRUE(kids.back()->activeInHierarchy()) << count;  // moved away first
    }
}

// What trigger hooks are told from: the components GetComponents lists, in order, short or long.
TEST(EntitySwitchTest, TheComponentsNowAreTheListedOnesLessThoseWaitingToGo) {
    for (const int count : {3, 16, 17, 40}) {
        Driver d;
        Entity& e = d.world().CreateEntity("e");
        for (int i = 0; i < count; ++i) e.AddComponent<Hearer>().id = i;
        d.world().Destroy(*e.GetComponents<Hearer>()[1]);
        const std::vector<Component*> listed = e.GetComponents<Component>();
        const Snapshot<Component> now = e.ComponentsNow();
        EXPECT_EQ(std::vector<Component*>(now.begin(), now.end()), listed) << count;
        EXPECT_EQ(now.size(), static_cast<std::size_t>(count - 1)) << count;  // the one destroyed is left out
    }
}

}  // namespace
