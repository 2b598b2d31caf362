#include <gtest/gtest.h>

#include <vector>

#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

struct Told : TransformListener {
    int count = 0;
    void OnTransformChanged() override { ++count; }
};

// root > mid > leaf, a listener on each.
class TransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        leaf.SetLocalPosition({1, 0, 0});
        root.AddListener(r);
        mid.AddListener(m);
        leaf.AddListener(l);
    }
    void TearDown() override {
        root.RemoveListener(r);
        mid.RemoveListener(m);
        leaf.RemoveListener(l);
    }
    std::vector<int> Counts() const { return {r.count, m.count, l.count}; }

    Driver d;
    Transform& root = d.world().CreateEntity("root").transform();
    Transform& mid = d.world().CreateEntity("mid", &root).transform();
    Transform& leaf = d.world().CreateEntity("leaf", &mid).transform();
    Told r, m, l;
};

TEST_F(TransformTest, AChangeIsToldOnceTillTheWorldValuesAreReadAgain) {
    root.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{1, 1, 1}));
    // Unread: nobody is told again, and the values read later are the last ones.
    root.SetLocalPosition({2, 0, 0});
    mid.SetLocalScale(2);
    leaf.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{1, 1, 1}));
    EXPECT_FLOAT_EQ(leaf.position().x, 8.0f);

    // A read refreshes the parents too; what lies below stays unread.
    mid.SetLocalScale(1);
    EXPECT_EQ(Counts(), (std::vector{1, 2, 2}));
    EXPECT_FLOAT_EQ(mid.position().x, 2.0f);
    root.SetLocalPosition({5, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{2, 3, 2}));
    EXPECT_FLOAT_EQ(leaf.position().x, 8.0f);

    // Marked read without reading: the next change is told again.
    leaf.SetLocalPosition({4, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{2, 3, 3}));
    leaf.MarkRead();
    leaf.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{2, 3, 4}));
}

TEST_F(TransformTest, AListenerAddedToAnUnreadTransformHearsTheNextChange) {
    root.SetLocalPosition({1, 0, 0});
    Told late;
    leaf.AddListener(late);
    root.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(late.count, 1);
    EXPECT_EQ(Counts(), (std::vector{2, 2, 2}));  // the parents were read with it
    leaf.RemoveListener(late);
}

}  // namespace
