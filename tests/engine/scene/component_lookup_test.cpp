// GetComponent remembers what it found per type; the memory must follow every change of the
// entity's components: an add after a miss, a destroy (pending, then done), and casts across
// to an interface that is no component.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

struct Tappable {
    virtual ~Tappable() = default;
    virtual int Taps() const = 0;
};
struct Body : Component {};
struct Tree : Body, Tappable {
    int Taps() const override { return 1; }
};
struct Stone : Body {};

TEST(ComponentLookupTest, FoundPartsFollowAddsAndDestroys) {
    Driver d;
    Entity& e = d.world().CreateEntity("node");
    EXPECT_EQ(e.GetComponent<Body>(), nullptr);
    EXPECT_EQ(e.GetComponent<Tappable>(), nullptr);

    Stone& stone = e.AddComponent<Stone>();  // after a miss
    Tree& tree = e.AddComponent<Tree>();
    EXPECT_EQ(e.GetComponent<Body>(), &stone) << "the first in order";
    EXPECT_EQ(e.GetComponent<Tappable>(), static_cast<Tappable*>(&tree));
    EXPECT_EQ(e.GetComponent<Tree>(), &tree);

    d.world().Destroy(stone);  // gone for look-ups at once, freed at the frame's end
    EXPECT_EQ(e.GetComponent<Body>(), &tree);
    EXPECT_EQ(e.GetComponent<Stone>(), nullptr);
    d.Frames(1);
    EXPECT_EQ(e.GetComponent<Body>(), &tree);

    d.world().Destroy(tree);
    d.Frames(1);
    EXPECT_EQ(e.GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(e.GetComponent<Body>(), nullptr);
    Stone& again = e.AddComponent<Stone>();
    EXPECT_EQ(e.GetComponent<Body>(), &again);
}

struct Painter : WorldService {
    explicit Painter(World&) {}
    int draws = 0;
    void OnDraw(World&) override { ++draws; }
};

TEST(DrawPhaseTest, RunsOnlyOnceSomeoneAsksForThePictures) {
    Driver d;
    Painter& painter = d.world().Service<Painter>();
    d.Frames(3);
    EXPECT_EQ(painter.draws, 0) << "nobody looks at a headless world";
    EXPECT_FALSE(d.world().drawing());
    d.world().Service<DrawList>();
    d.Frames(2);
    EXPECT_EQ(painter.draws, 2);
}

}  // namespace
