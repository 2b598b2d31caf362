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

// A change walks the children only while one was read since the last walk; whichever way a part
// was read (by itself, through a part below it, after moving in), the next change reaches it.
TEST_F(TransformTest, APartReadAnyWaySinceTheLastChangeHearsTheNext) {
    root.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{1, 1, 1}));
    // Only the root read: the parts below stay stale and unwalked, their values still follow.
    EXPECT_FLOAT_EQ(root.position().x, 1.0f);
    root.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{2, 1, 1}));
    EXPECT_FLOAT_EQ(leaf.position().x, 3.0f);  // reads mid on the way, so both hear the next
    root.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Counts(), (std::vector{3, 2, 2}));
    EXPECT_FLOAT_EQ(leaf.position().x, 4.0f);

    // A part read under one parent, then moved under another, hears its new parent's moves only.
    Transform& side = d.world().CreateEntity("side", &root).transform();
    Transform& part = d.world().CreateEntity("part", &side).transform();
    Told p;
    part.AddListener(p);
    part.SetParent(&mid);
    EXPECT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(part.position().x, 3.0f);
    side.SetLocalPosition({5, 0, 0});
    EXPECT_EQ(p.count, 1);
    root.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(p.count, 2);
    EXPECT_FLOAT_EQ(part.position().x, 1.0f);
    mid.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(p.count, 3);
    EXPECT_FLOAT_EQ(part.position().x, 3.0f);
    part.RemoveListener(p);
}
