#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

std::vector<std::string> g_events;

struct ContactLog : Component {
    void OnTriggerEnter(Collider& other) override { g_events.push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { g_events.push_back(name() + " exit " + other.name()); }
};

// A trigger area on the ground and a unit walking with a solid collider.
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        g_events.clear();
        Entity& a = d.world().CreateEntity("area");
        area = &a.AddComponent<BoxCollider>();
        area->SetSize({4, 2, 4});
        area->SetTrigger(true);
        a.AddComponent<ContactLog>();
        Entity& u = d.world().CreateEntity("unit");
        u.transform().SetPosition({10, 0, 0});
        unit = &u.AddComponent<SphereCollider>();
        u.AddComponent<ContactLog>();
    }
    std::vector<std::string> Events() {
        std::vector<std::string> out = g_events;
        g_events.clear();
        return out;
    }
    void Walk(float x) {
        unit->transform().SetPosition({x, 0, 0});
        d.Frames(1);
    }
    using V = std::vector<std::string>;
    Driver d;
    BoxCollider* area = nullptr;
    SphereCollider* unit = nullptr;
};

TEST_F(TriggerTest, UnitWalkingThroughGivesOneEnterAndOneExitOnBothSides) {
    d.Frames(1);
    EXPECT_TRUE(Events().empty());
    Walk(2.4f);  // the sphere reaches past the box's side at x 2
    EXPECT_EQ(Events(), (V{"area enter unit", "unit enter area"}));
    Walk(0);
    Walk(-2);
    EXPECT_TRUE(Events().empty());
    Walk(-2.6f);
    EXPECT_EQ(Events(), (V{"area exit unit", "unit exit area"}));
}

TEST_F(TriggerTest, SwitchedOffAndOnInOneFrameGivesExitAndANewEnter) {
    Walk(0);
    Events();
    area->SetEnabled(false);
    EXPECT_EQ(Events(), (V{"area exit unit", "unit exit area"}));  // at once
    area->SetEnabled(true);
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area enter unit", "unit enter area"}));
    // The unit's entity deactivated and back one frame later, as revealers do.
    unit->entity().SetActive(false);
    d.Frames(1);
    unit->entity().SetActive(true);
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area exit unit", "unit exit area", "area enter unit", "unit enter area"}));
}

TEST_F(TriggerTest, AQueryOnlyColliderIsFoundByQueriesButTouchesNoTrigger) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "a trigger unit" : "a solid unit");
        unit->SetTrigger(trigger);
        Walk(0);
        EXPECT_EQ(Events(), (V{"area enter unit", "unit enter area"}));
        unit->SetQueryOnly(true);  // its contacts end at once
        EXPECT_EQ(Events(), (V{"area exit unit", "unit exit area"}));
        Walk(10);
        Walk(1);
        EXPECT_TRUE(Events().empty());
        const std::vector<Collider*> found = d.world().Service<Physics>().OverlapSphere({1, 0, 0}, 0.1f);
        EXPECT_EQ(found, (std::vector<Collider*>{area, unit}));
        unit->SetQueryOnly(false);
        d.Frames(1);
        EXPECT_EQ(Events(), (V{"area enter unit", "unit enter area"}));
        Walk(10);
        Events();
    }
}

// Query-only, its moves leave it unread (no query asks for it here): made a full collider again,
// it looks for its pairs where it walked to, not where it was last read.
TEST_F(TriggerTest, AQueryOnlyColliderMadeFullAgainLooksForItsPairsWhereItWalkedUnread) {
    unit->SetQueryOnly(true);
    for (float x = 9.5f; x >= 0; x -= 0.5f) Walk(x);
    EXPECT_TRUE(Events().empty());
    unit->SetQueryOnly(false);
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area enter unit", "unit enter area"}));
}

// Two entities with no component that overrides a trigger hook make no contact: nobody would
// hear it, and a standing one would cost each pass that moves either. One that starts hearing
// (a class overriding the enter hook alone) meets what it stands in on the next pass; one that
// stops hearing drops those contacts, and a quiet collider still touches one that hears.
TEST_F(TriggerTest, PairsWhereNeitherSideHearsMakeNoContact) {
    struct EnterOnly : Component {
        void OnTriggerEnter(Collider& other) override { g_events.push_back(name() + " hears " + other.name()); }
    };
    const Physics& physics = d.world().Service<Physics>();
    auto quiet = [&](const char* name, float x) -> Entity& {
        Entity& e = d.world().CreateEntity(name);
        e.transform().SetPosition({x, 0, 0});
        e.AddComponent<SphereCollider>().SetTrigger(true);
        return e;
    };
    Entity& stone = quiet("stone", 40);
    Entity& moss = quiet("moss", 40.5f);
    d.Frames(1);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(physics.contactCount(), 0u);
    EnterOnly& ear = moss.AddComponent<EnterOnly>();
    EXPECT_TRUE(moss.hearsTriggers());
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"moss hears stone"}));
    EXPECT_EQ(physics.contactCount(), 1u);
    d.world().Destroy(ear);
    d.Frames(1);
    EXPECT_FALSE(moss.hearsTriggers());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(physics.contactCount(), 0u);
    stone.transform().SetPosition({1, 0, 0});  // into the area, which hears
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area enter stone"}));
    EXPECT_EQ(physics.contactCount(), 1u);
}

// Query-only colliders sit apart in the grid's cells, out of every pair search's way: one made
// query-only or full again without a move, or starting to hear while query-only, must be moved
// to its place there, or the next search from either side misses the pair or meets it twice.
TEST_F(TriggerTest, AColliderMadeQueryOnlyOrFullWithoutAMoveIsPairedFromEitherSide) {
    d.world().Destroy(*area->entity().GetComponent<ContactLog>());  // neither hears
    d.world().Destroy(*unit->entity().GetComponent<ContactLog>());
    Walk(0);
    EXPECT_TRUE(Events().empty());
    unit->SetQueryOnly(true);
    d.Frames(1);
    ContactLog& ear = unit->entity().AddComponent<ContactLog>();  // starts hearing, unread
    d.Frames(1);
    EXPECT_TRUE(Events().empty());
    unit->SetQueryOnly(false);
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"unit enter area"}));
    // The area moves within the unit's reach: a quiet trigger looks among those that hear.
    area->transform().SetPosition({0.5f, 0, 0});
    d.Frames(1);
    EXPECT_TRUE(Events().empty());
    unit->SetQueryOnly(true);
    EXPECT_EQ(Events(), (V{"unit exit area"}));
    area->transform().SetPosition({0, 0, 0});
    d.Frames(1);
    EXPECT_TRUE(Events().empty());
    d.world().Destroy(ear);
    d.Frames(1);
    unit->SetQueryOnly(false);  // quiet now, as is the area: no pair
    area->transform().SetPosition({0.5f, 0, 0});
    d.Frames(1);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(d.world().Service<Physics>().contactCount(), 0u);
}

TEST_F(TriggerTest, DestroyedColliderGivesExitToTheSurvivorOnly) {
    Walk(0);
    Events();
    d.world().Destroy(unit->entity());
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area exit unit"}));
    d.Frames(2);
    EXPECT_TRUE(Events().empty());
}

TEST_F(TriggerTest, TwoSolidCollidersNeverTouchAndTriggerPairsAreReportedOnce) {
    area->SetTrigger(false);
    Walk(0);
    EXPECT_TRUE(Events().empty());
    unit->SetTrigger(true);
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area enter unit", "unit enter area"}));
    area->SetTrigger(true);
    d.Frames(1);
    EXPECT_TRUE(Events().empty());  // still the same contact
    // A handler that switches the other collider off: the exits follow the enter that caused
    // them, and the contacts it ended get no enter.
    struct Switcher : Component {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    Entity& gate = d.world().CreateEntity("gate");
    gate.AddComponent<SphereCollider>().SetTrigger(true);
    gate.AddComponent<Switcher>();
    gate.AddComponent<ContactLog>();
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area enter gate", "gate enter area", "area exit unit", "unit exit area",
                           "area exit gate", "gate exit area", "unit enter gate", "gate enter unit",
                           "unit exit gate", "gate exit unit"}));
}

// What a contact handler changes counts from the next pass on: a solid it makes a trigger
// beside another solid, and a trigger it switches on and reads at once with a query.
TEST_F(TriggerTest, ChangesMadeByAContactHandlerCountOnTheNextFrame) {
    auto add = [&](const char* name, Vec3 at) -> SphereCollider& {
        Entity& e = d.world().CreateEntity(name);
        e.transform().SetPosition(at);
        e.AddComponent<ContactLog>();
        return e.AddComponent<SphereCollider>();
    };
    SphereCollider& post = add("post", {40, 0, 0});
    add("rock", {40.5f, 0, 0});
    SphereCollider& lamp = add("lamp", {-40, 0, 0});
    lamp.SetTrigger(true);
    lamp.SetEnabled(false);
    add("stone", {-40.5f, 0, 0});
    struct Lever : Component {
        std::function<void()> pull;
        void OnTriggerEnter(Collider&) override { std::exchange(pull, nullptr)(); }
    };
    area->entity().AddComponent<Lever>().pull = [&] {
        post.SetTrigger(true);
        lamp.SetEnabled(true);
        d.world().Service<Physics>().OverlapSphere({-40, 0, 0}, 1);
    };
    d.Frames(1);
    Walk(2.4f);
    EXPECT_EQ(Events(), (V{"area enter unit", "unit enter area"}));
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"post enter rock", "rock enter post", "lamp enter stone", "stone enter lamp"}));
}

// A collider marked for the next pass by a contact handler and then destroyed leaves its slot
// still listed for that pass: the newcomer taking the slot is searched once, so it enters once.
TEST_F(TriggerTest, ANewcomerInTheSlotOfAMarkedAndDestroyedColliderEntersOnce) {
    struct LeavesOnEnter : Component {
        void OnTriggerEnter(Collider&) override {
            entity().GetComponent<SphereCollider>()->SetTrigger(true);
            world().Destroy(entity());
        }
    };
    Entity& doomed = d.world().CreateEntity("doomed");
    doomed.transform().SetPosition({1, 0, 0});
    doomed.AddComponent<SphereCollider>();
    doomed.AddComponent<LeavesOnEnter>();
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area enter doomed", "area exit doomed"}));
    Entity& newcomer = d.world().CreateEntity("newcomer");
    newcomer.AddComponent<SphereCollider>();
    newcomer.AddComponent<ContactLog>();
    d.Frames(1);
    EXPECT_EQ(Events(), (V{"area enter newcomer", "newcomer enter area"}));
    EXPECT_EQ(d.world().Service<Physics>().contactCount(), 1u);
}

// Frames in which only colliders moved find the pairs of the moved ones alone: a contact
// between two that stay carries over while others come and go, and two moving triggers that
// meet are one contact, told once to each side.
TEST_F(TriggerTest, OnlyWhatMovedChangesItsContacts) {
    Walk(0);
    Events();
    Entity& s = d.world().CreateEntity("seeker");
    s.transform().SetPosition({20, 0, 0});
    auto& seeker = s.AddComponent<SphereCollider>();
    seeker.SetTrigger(true);
    s.AddComponent<ContactLog>();
    Entity& r = d.world().CreateEntity("runner");
    r.transform().SetPosition({30, 0, 0});
    r.AddComponent<SphereCollider>().SetTrigger(true);
    r.AddComponent<ContactLog>();
    d.Frames(1);
    EXPECT_TRUE(Events().empty());
    for (int i = 0; i < 3; ++i) {  // both move, towards each other
        s.transform().SetPosition({23.0f + i, 0, 0});
        r.transform().SetPosition({27.0f - i, 0, 0});
        d.Frames(1);
    }
    EXPECT_EQ(Events(), (V{"seeker enter runner", "runner enter seeker"}));
    s.transform().SetPosition({25.2f, 0, 0});
    r.transform().SetPosition({24.8f, 0, 0});
    d.Frames(1);
    EXPECT_TRUE(Events().empty()) << "still touching";
    // The seeker walks into the area and out again; the unit resting in it keeps its contact.
    for (float x : {2.4f, 0.5f, -1.0f, 25.0f}) {
        s.transform().SetPosition({x, 0, 0});
        d.Frames(1);
    }
    EXPECT_EQ(Events(), (V{"seeker exit runner", "runner exit seeker", "area enter seeker", "seeker enter area",
                           "unit enter seeker", "seeker enter unit", "area exit seeker", "seeker exit area",
                           "unit exit seeker", "seeker exit unit", "seeker enter runner", "runner enter seeker"}));
    Walk(-1);
    EXPECT_TRUE(Events().empty()) << "the unit never left the area";
}

// Walkers among a field of still colliders (triggers and solids): frame after frame the contacts
// every collider has heard of (enters less exits) are exactly the pairs that overlap, while only
// the walkers' pairs are found again, and also on the frames a still one is switched off and on.
TEST(TriggerField, ContactsFollowWalkersAmongStillCollidersFrameByFrame) {
    struct Tracker : Component {
        std::set<const Collider*> touching;
        void OnTriggerEnter(Collider& other) override { EXPECT_TRUE(touching.insert(&other).second); }
        void OnTriggerExit(Collider& other) override { EXPECT_EQ(touching.erase(&other), 1u); }
    };
    struct Body {
        SphereCollider* collider;
        Tracker* tracker;
    };
    Driver d;
    Random random(11);
    std::vector<Body> bodies;
    auto add = [&](bool trigger, float r) {
        Entity& e = d.world().CreateEntity("body");
        e.transform().SetPosition({random.Range(-15.0f, 15.0f), 0, random.Range(-15.0f, 15.0f)});
        auto& c = e.AddComponent<SphereCollider>();
        c.SetRadius(r);
        c.SetTrigger(trigger);
        bodies.push_back({&c, &e.AddComponent<Tracker>()});
    };
    for (int i = 0; i < 240; ++i) add(i % 3 == 0, random.Range(0.3f, 1.4f));
    constexpr std::size_t kStill = 240;
    for (int i = 0; i < 6; ++i) add(i % 2 == 0, random.Range(0.4f, 1.0f));
    auto expected = [&](const Body& b) {
        std::set<const Collider*> out;
        if (!b.collider->enabled()) return out;
        const Vec3 p = b.collider->transform().position();
        for (const Body& o : bodies) {
            if (o.collider == b.collider || !o.collider->enabled()) continue;
            if (!b.collider->isTrigger() && !o.collider->isTrigger()) continue;
            if (Vec3::Distance(p, o.collider->transform().position()) < b.collider->radius() + o.collider->radius())
                out.insert(o.collider);
        }
        return out;
    };
    for (int frame = 0; frame < 240; ++frame) {
        for (std::size_t w = kStill; w < bodies.size(); ++w) {
            Transform& t = bodies[w].collider->transform();
            t.SetPosition(t.position() + Vec3{random.Range(-0.4f, 0.4f), 0, random.Range(-0.4f, 0.4f)});
        }
        if (frame % 40 == 20) bodies[static_cast<std::size_t>(frame) % kStill].collider->SetEnabled(false);
        if (frame % 40 == 21) bodies[static_cast<std::size_t>(frame - 1) % kStill].collider->SetEnabled(true);
        d.Frames(1);
        for (const Body& b : bodies) ASSERT_EQ(b.tracker->touching, expected(b)) << "frame " << frame;
    }
}

}  // namespace
