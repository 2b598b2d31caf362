#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
