// GetComponent remembers what it found per type; the memory must follow every change of the
// entity's components: an add after a miss, a destroy (pending, then done), and casts across
// to an interface that is no component. Each class's answer is remembered for every later
// object of that class, so later objects must find the same parts a dynamic_cast finds.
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
// The interface first, so the component's part lies after it; and a part shared through a
// virtual base.
struct Bush : Tappable, Body {
    int Taps() const override { return 2; }
};
struct Rooted : virtual Component {};
struct Vine : Tappable, Rooted {
    int Taps() const override { return 3; }
};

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

template <class T>
void ExpectLookupsLikeCasts(World& world, Entity& e) {
    Component* c = e.components().front().get();
    EXPECT_EQ(e.GetComponent<Body>(), dynamic_cast<Body*>(c)) << e.name();
    EXPECT_EQ(e.GetComponent<Tappable>(), dynamic_cast<Tappable*>(c)) << e.name();
    EXPECT_EQ(e.GetComponent<Tree>(), dynamic_cast<Tree*>(c)) << e.name();
    EXPECT_EQ(e.GetComponent<Rooted>(), dynamic_cast<Rooted*>(c)) << e.name();
    EXPECT_EQ(e.GetComponent<T>(), dynamic_cast<T*>(c)) << e.name();
    EXPECT_EQ(e.GetComponents<Tappable>().size(), dynamic_cast<Tappable*>(c) ? 1u : 0u) << e.name();
    bool listed = false;
    for (Tappable* t : world.FindAll<Tappable>()) listed = listed || t == dynamic_cast<Tappable*>(c);
    EXPECT_EQ(listed, dynamic_cast<Tappable*>(c) != nullptr) << e.name();
}

TEST(ComponentLookupTest, EveryObjectOfAClassFindsWhatACastFinds) {
    Driver d;
    World& w = d.world();
    for (int round = 0; round < 3; ++round) {  // the first asks, the later ones read the answer
        const std::string n = std::to_string(round);
        Entity& tree = w.CreateEntity("tree " + n);
        tree.AddComponent<Tree>();
        ExpectLookupsLikeCasts<Tree>(w, tree);
        Entity& stone = w.CreateEntity("stone " + n);
        stone.AddComponent<Stone>();
        ExpectLookupsLikeCasts<Stone>(w, stone);
        Entity& bush = w.CreateEntity("bush " + n);
        bush.AddComponent<Bush>();
        ExpectLookupsLikeCasts<Bush>(w, bush);
        EXPECT_EQ(bush.GetComponent<Tappable>()->Taps(), 2);
        Entity& vine = w.CreateEntity("vine " + n);
        vine.AddComponent<Vine>();
        ExpectLookupsLikeCasts<Vine>(w, vine);
        EXPECT_EQ(vine.GetComponent<Tappable>()->Taps(), 3);
    }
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
