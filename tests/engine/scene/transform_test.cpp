#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // a sign of zero or a NaN counts
}

// The general sums through a parent, whatever it is.
Vec3 Placed(const Transform& parent, Vec3 local) {
    return parent.position() + parent.rotation() * Vec3::Scale(parent.lossyScale(), local);
}
Vec3 Unplaced(const Transform& parent, Vec3 world) {
    const Vec3 s = parent.lossyScale(), v = parent.rotation().Inverse() * (world - parent.position());
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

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

// Under a parent neither turned nor scaled a point goes through as a sum, except where the general
// sums would not give it back bit for bit: a -0 (turning makes it +0) and an infinity (NaN).
TEST(TransformPlacingTest, PointsThroughAnyParentAreTheGeneralSumsBitForBit) {
    struct Parent {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const float inf = std::numeric_limits<float>::infinity(), tiny = std::numeric_limits<float>::denorm_min();
    const std::vector<Parent> parents = {
        {{5, 0, -3}, {}, Vec3::One()},       {{-0.0f, 0, -0.0f}, {}, Vec3::One()},
        {{0, 0, 0}, {}, Vec3::One()},        {{1, 2, 3}, Quat::Euler(0, 90, 0), Vec3::One()},
        {{1, 2, 3}, {}, {2, 1, 1}},          {{1, 2, 3}, {}, {0, 1, 1}},
        {{0, 0, 0}, {-0.0f, 0, -0.0f, 1}, Vec3::One()},
    };
    const std::vector<Vec3> points = {{1.5f, 0, -2.25f}, {-0.0f, 0, 7},  {-0.0f, -0.0f, -0.0f},
                                      {inf, 1, 2},        {tiny, 3, -0.0f}, {1e20f, -1e-20f, 0.1f}};
    Driver d;
    for (size_t i = 0; i < parents.size(); ++i) {
        Transform& parent = d.world().CreateEntity("parent").transform();
        parent.SetLocalPosition(parents[i].position);
        parent.SetLocalRotation(parents[i].rotation);
        parent.SetLocalScale(parents[i].scale);
        Transform& child = d.world().CreateEntity("child", &parent).transform();
        for (size_t k = 0; k < points.size(); ++k) {
            SCOPED_TRACE("parent " + std::to_string(i) + ", point " + std::to_string(k));
            child.SetLocalPosition(points[k]);
            EXPECT_TRUE(Same(child.position(), Placed(parent, points[k])));
            child.SetPosition(points[k]);
            EXPECT_TRUE(Same(child.localPosition(), Unplaced(parent, points[k])));
            EXPECT_TRUE(Same(parent.InverseTransformPoint(points[k]), Unplaced(parent, points[k])));
        }
    }
}

// A move alone keeps the world rotation and scale; any turn or scale after it, of the part or of
// a parent, before the next read, must still be redone.
TEST_F(TransformTest, ATurnOrScaleAfterAMoveIsRedoneAtTheRead) {
    auto expectWorld = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(Same(leaf.rotation(), mid.rotation() * leaf.localRotation()));
        EXPECT_TRUE(Same(leaf.lossyScale(), Vec3::Scale(mid.lossyScale(), leaf.localScale())));
        EXPECT_TRUE(Same(leaf.position(), Placed(mid, leaf.localPosition())));
    };
    expectWorld("first read");
    leaf.SetLocalPosition({2, 0, 1});
    mid.SetLocalRotation(Quat::Euler(0, 90, 0));
    expectWorld("moved, then the parent turned");
    leaf.SetLocalRotation(Quat::Euler(0, 0, 30));
    leaf.SetLocalPosition({3, 0, 1});
    expectWorld("turned, then moved");
    leaf.SetLocalPosition({4, 0, 1});
    leaf.SetLocalScale(2);
    expectWorld("moved, then scaled");
    leaf.SetLocalPosition({5, 0, 1});
    root.SetLocalScale({1, 3, 1});
    expectWorld("moved, then the root scaled");
    leaf.SetPosition({6, 1, 2});
    root.SetLocalRotation(Quat::Euler(90, 0, 0));
    expectWorld("placed, then the root turned");
    root.SetPosition({1, 1, 1});
    root.SetRotation(Quat::Euler(0, 45, 0));
    EXPECT_TRUE(Same(root.rotation(), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(Same(root.position(), Vec3{1, 1, 1}));
    expectWorld("the root moved, then turned");
}

// What a shape's offsets trust: while a part's turns() holds, its world rotation and scale are
// bit for bit what they were, whatever the part, a parent or the hierarchy did; a move of the
// part alone keeps it (a parent's move redoes its parts' world values whole).
TEST_F(TransformTest, TurnsHoldOnlyWhileTheWorldRotationAndScaleDo) {
    struct Seen {
        std::uint32_t turns;
        Quat rotation;
        Vec3 scale;
    };
    auto seen = [&] { return Seen{leaf.turns(), leaf.rotation(), leaf.lossyScale()}; };
    Transform& other = d.world().CreateEntity("other").transform();
    other.SetLocalScale({2, 1, 1});
    const struct {
        const char* what;
        std::function<void()> change;
        bool keeps;
    } changes[] = {
        {"the part moved", [&] { leaf.SetLocalPosition({2, 0, 1}); }, true},
        {"the part walked", [&] { leaf.MoveTo({3, 0, 1}); }, true},
        {"the root moved", [&] { root.SetPosition({1, 2, 3}); }, false},
        {"the part turned", [&] { leaf.SetLocalRotation(Quat::Euler(0, 30, 0)); }, false},
        {"the part scaled", [&] { leaf.SetLocalScale(2); }, false},
        {"the parent turned", [&] { mid.SetLocalRotation(Quat::Euler(0, 90, 0)); }, false},
        {"the root scaled", [&] { root.SetLocalScale({1, 3, 1}); }, false},
        {"the part turned back", [&] { leaf.SetLocalRotation(Quat::Euler(0, 0, 0)); }, false},
        {"the part went under a scaled parent", [&] { leaf.SetParent(&other, false); }, false},
        {"the part moved there", [&] { leaf.SetLocalPosition({0, 0, 5}); }, true},
    };
    Seen before = seen();
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        const Seen after = seen();
        if (c.keeps) {
            EXPECT_EQ(after.turns, before.turns);
        }
        if (after.turns == before.turns) {
            EXPECT_TRUE(Same(after.rotation, before.rotation));
            EXPECT_TRUE(Same(after.scale, before.scale));
        }
        before = after;
    }
    leaf.SetParent(&mid, false);
}

// MoveTo is SetPosition and a read: the same floats, and the same news to the walker's listeners,
// its parts' and its parent's, whatever the walker or its parent went through just before.
TEST(TransformPlacingTest, MoveToIsSetPositionThenARead) {
    struct Parent {
        bool exists;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Parent> parents = {
        {false, {}, {}, Vec3::One()},
        {true, {5, 0, -3}, {}, Vec3::One()},
        {true, {-0.0f, 0, -0.0f}, {}, Vec3::One()},
        {true, {1, 2, 3}, Quat::Euler(0, 90, 0), Vec3::One()},
        {true, {1, 2, 3}, {}, {2, 1, 0}},
    };
    const std::vector<Vec3> points = {{1.5f, 0, -2.25f}, {-0.0f, 0, 7}, {5, 0, -3}, {inf, 1, 2}, {1e20f, -1e-20f, 0.1f}};
    enum Before { Read, Moved, Turned, ParentMoved, SamePlaceTwice };
    struct Walk {
        Transform* parent = nullptr;
        Transform* walker = nullptr;
        Transform* part = nullptr;
        Told walkerTold, partTold, parentTold;
    };
    Driver d;
    auto make = [&](const Parent& p, Walk& w) {
        if (p.exists) {
            w.parent = &d.world().CreateEntity("parent").transform();
            w.parent->SetLocalPosition(p.position);
            w.parent->SetLocalRotation(p.rotation);
            w.parent->SetLocalScale(p.scale);
            w.parent->AddListener(w.parentTold);
        }
        w.walker = &d.world().CreateEntity("walker", w.parent).transform();
        w.walker->SetLocalPosition({0.5f, 0, 0.25f});
        w.part = &d.world().CreateEntity("part", w.walker).transform();
        w.part->SetLocalPosition({0, 1, 0});
        w.walker->AddListener(w.walkerTold);
        w.part->AddListener(w.partTold);
        (void)w.part->position();
    };
    auto prepare = [](Walk& w, Before before, Vec3 point) {
        if (before == Moved) w.walker->SetLocalPosition({2, 0, 2});
        if (before == Turned) w.walker->SetLocalRotation(Quat::Euler(0, 30, 0));
        if (before == ParentMoved && w.parent) w.parent->SetLocalPosition({-1, 0, 4});
        if (before == SamePlaceTwice) w.walker->SetPosition(point);
    };
    auto unhook = [](Walk& w) {
        if (w.parent) w.parent->RemoveListener(w.parentTold);
        w.walker->RemoveListener(w.walkerTold);
        w.part->RemoveListener(w.partTold);
    };
    for (size_t i = 0; i < parents.size(); ++i) {
        for (size_t k = 0; k < points.size(); ++k) {
            for (Before before : {Read, Moved, Turned, ParentMoved, SamePlaceTwice}) {
                SCOPED_TRACE("parent " + std::to_string(i) + ", point " + std::to_string(k) + ", before " +
                             std::to_string(before));
                Walk set, moved;
                make(parents[i], set);
                make(parents[i], moved);
                prepare(set, before, points[k]);
                prepare(moved, before, points[k]);
                set.walker->SetPosition(points[k]);
                const Vec3 read = set.walker->position();
                EXPECT_TRUE(Same(moved.walker->MoveTo(points[k]), read));
                EXPECT_TRUE(Same(moved.walker->localPosition(), set.walker->localPosition()));
                EXPECT_TRUE(Same(moved.walker->rotation(), set.walker->rotation()));
                EXPECT_EQ(moved.walkerTold.count, set.walkerTold.count);
                EXPECT_EQ(moved.partTold.count, set.partTold.count);
                // The parent knows a part of it was read: its next move reaches the walker again.
                if (set.parent) {
                    set.parent->SetLocalPosition({9, 0, 9});
                    moved.parent->SetLocalPosition({9, 0, 9});
                    EXPECT_EQ(moved.walkerTold.count, set.walkerTold.count);
                    EXPECT_EQ(moved.parentTold.count, set.parentTold.count);
                }
                EXPECT_TRUE(Same(moved.part->position(), set.part->position()));
                unhook(set);
                unhook(moved);
            }
        }
    }
}
