#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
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

// One trigger call as a listener heard it.
struct Call {
    std::string listener;
    std::uint64_t other = 0;
    bool enter = false;
    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << c.listener << (c.enter ? " enter " : " exit ") << c.other;
}

std::vector<Call> g_calls;

struct Listener : Component {
    void OnTriggerEnter(Collider& other) override { g_calls.push_back({entity().name(), other.serial(), true}); }
    void OnTriggerExit(Collider& other) override { g_calls.push_back({entity().name(), other.serial(), false}); }
};

using Key = std::pair<std::uint64_t, std::uint64_t>;  // serials, the earlier created first

// The calls worked out from scratch: every pair of counted colliders is tested each frame, and
// the contacts kept are told as the engine promises (exits, then enters, each by serials; both
// sides in turn; a dying entity, or one with no listener, hears nothing).
class Reference {
public:
    void Add(Collider& c) { colliders_[c.serial()] = &c; }
    // c is switched off (or its entity deactivated or destroyed) now.
    void End(const Collider& c, std::vector<Call>& out) {
        for (auto it = contacts_.begin(); it != contacts_.end();) {
            if (it->first != c.serial() && it->second != c.serial()) {
                ++it;
                continue;
            }
            Tell(*it, false, out);
            it = contacts_.erase(it);
        }
    }
    void Drop(const Collider& c) { colliders_.erase(c.serial()); }
    // e starts hearing now: on the next pass it meets, with enters, what it touches of the
    // entities that hear nothing, as no contact stood between them.
    void StartsHearing(const Entity& e) { newHearers_.insert(&e); }
    // The world marks an entity's children dying only as it destroys them. Kept by serial: a new
    // entity may be given the memory of one destroyed before.
    void Silence(const Collider& c) { silent_.insert(c.serial()); }
    // The frame's pass over every pair.
    void Pass(std::vector<Call>& out) {
        std::vector<std::pair<const Collider*, Shape>> counted;  // by serial
        for (const auto& [serial, c] : colliders_)
            if (c->isActiveAndEnabled() && !c->isQueryOnly()) counted.push_back({c, c->ComputeWorldShape()});
        std::set<Key> now;
        for (auto a = counted.begin(); a != counted.end(); ++a)
            for (auto b = std::next(a); b != counted.end(); ++b)
                if (Touch(*a, *b)) now.insert({a->first->serial(), b->first->serial()});
        // One that starts hearing as a contact of two unheard ones ends heard no enter of it, so
        // it hears no exit either.
        for (const Key& k : contacts_)
            if (!now.count(k) && !MetByANewHearer(k)) Tell(k, false, out);
        for (const Key& k : now)
            if (!contacts_.count(k) || MetByANewHearer(k)) Tell(k, true, out);
        contacts_ = std::move(now);
        newHearers_.clear();
    }
    std::size_t contactCount() const { return contacts_.size(); }

private:
    // A trigger tests the other; of two triggers the earlier created tests the later.
    static bool Touch(const std::pair<const Collider*, Shape>& first, const std::pair<const Collider*, Shape>& second) {
        const Collider& a = *first.first;
        const Collider& b = *second.first;
        if (&a.entity() == &b.entity() || (!a.isTrigger() && !b.isTrigger())) return false;
        if (!first.second.Bounds().Overlaps(second.second.Bounds())) return false;
        return a.isTrigger() ? first.second.Overlaps(second.second) : second.second.Overlaps(first.second);
    }
    void Tell(const Key& k, bool enter, std::vector<Call>& out) const {
        const Collider& a = *colliders_.at(k.first);
        const Collider& b = *colliders_.at(k.second);
        if (Hears(a)) out.push_back({a.entity().name(), b.serial(), enter});
        if (Hears(b)) out.push_back({b.entity().name(), a.serial(), enter});
    }
    bool MetByANewHearer(const Key& k) const {
        const Collider& a = *colliders_.at(k.first);
        const Collider& b = *colliders_.at(k.second);
        return (newHearers_.count(&a.entity()) && !Hears(b)) || (newHearers_.count(&b.entity()) && !Hears(a));
    }
    bool Hears(const Collider& c) const {
        return c.entity().GetComponent<Listener>() && !c.entity().isDestroying() && !silent_.count(c.serial());
    }
    std::map<std::uint64_t, const Collider*> colliders_;
    std::set<Key> contacts_;
    std::set<std::uint64_t> silent_;
    std::set<const Entity*> newHearers_;
};

// Bodies of every shape on a small map: some walk, some carry a trigger sensor on a child, and
// every frame a few are switched, made triggers or solids, reshaped, deactivated, destroyed or
// created, now and then many at once.
class TriggerReferenceTest : public ::testing::Test {
protected:
    TriggerReferenceTest() { g_calls.clear(); }

    Vec3 RandomPoint() { return {random.Range(-12.0f, 12.0f), random.Range(-0.5f, 0.5f), random.Range(-12.0f, 12.0f)}; }

    Collider& AddShape(Entity& e) {
        Collider* c = nullptr;
        switch (random.Range(0, 3)) {
            case 0:
                c = &e.AddComponent<SphereCollider>();
                static_cast<SphereCollider*>(c)->SetRadius(random.Range(0.2f, 1.5f));
                break;
            case 1:
                c = &e.AddComponent<BoxCollider>();
                static_cast<BoxCollider*>(c)->SetSize({random.Range(0.3f, 3.0f), 1, random.Range(0.3f, 3.0f)});
                break;
            default:
                c = &e.AddComponent<CapsuleCollider>();
                static_cast<CapsuleCollider*>(c)->SetAxis(random.Range(0, 2) == 0 ? CapsuleCollider::Axis::Y
                                                                                 : CapsuleCollider::Axis::X);
                break;
        }
        c->SetTrigger(random.Range(0, 3) == 0);
        reference.Add(*c);
        return *c;
    }

    void AddBody() {
        Entity& e = d.world().CreateEntity("b" + std::to_string(next++));
        e.transform().SetPosition(RandomPoint());
        e.transform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        if (!quietBodies || random.Range(0, 3) != 0) e.AddComponent<Listener>();
        AddShape(e);
        if (random.Range(0, 6) == 0) AddShape(e);  // two colliders on one entity never touch each other
        bodies.push_back(&e);
        // A few walk every frame; on burst frames nearly all move, still through the same partial pass.
        if (random.Range(0, 16) == 0) walkers.push_back(&e);
        if (random.Range(0, 5) != 0) return;
        Entity& sensor = d.world().CreateEntity("s" + std::to_string(next++));
        sensor.transform().SetParent(&e.transform(), false);
        sensor.transform().SetLocalPosition({0.5f, 0, 0});
        if (!quietBodies || random.Range(0, 3) != 0) sensor.AddComponent<Listener>();
        AddShape(sensor).SetTrigger(true);
    }

    Entity& AnyBody() { return *bodies[static_cast<std::size_t>(random.Range(0, static_cast<int>(bodies.size())))]; }

    // Colliders of e and of its children in the order the world switches them off.
    static std::vector<Collider*> CollidersBelow(Entity& e, bool childrenFirst) {
        std::vector<Collider*> out, kids;
        for (Transform* k : e.transform().children())
            for (Collider* c : k->entity().GetComponents<Collider>()) kids.push_back(c);
        std::vector<Collider*> own = e.GetComponents<Collider>();
        out = childrenFirst ? kids : own;
        const std::vector<Collider*>& rest = childrenFirst ? own : kids;
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }

    void SwitchOff(Collider& c, std::vector<Call>& expected) {
        if (c.isActiveAndEnabled()) reference.End(c, expected);
    }

    // One frame's changes, then the frame; the calls heard must be the reference's.
    void Step(int frame) {
        std::vector<Call> expected;
        const bool burst = frame % 50 == 25;  // most of the map moves at once
        for (Entity* w : burst ? bodies : walkers) {
            Transform& t = w->transform();
            t.SetPosition(t.position() + Vec3{drift + random.Range(-step, step), 0, drift + random.Range(-step, step)});
            if (random.Range(0, 4) == 0) t.SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        }
        for (int i = random.Range(0, 4); i > 0; --i) {
            Entity& e = AnyBody();
            std::vector<Collider*> colliders = CollidersBelow(e, false);
            Collider& c = *colliders[static_cast<std::size_t>(random.Range(0, static_cast<int>(colliders.size())))];
            switch (random.Range(0, queryOnlySwitches ? 8 : 7)) {
                case 0:
                    c.SetTrigger(!c.isTrigger());
                    break;
                case 1:
                    if (c.enabled()) SwitchOff(c, expected);
                    c.SetEnabled(!c.enabled());
                    break;
                case 2:
                    if (e.activeSelf())
                        for (Collider* below : CollidersBelow(e, false)) SwitchOff(*below, expected);
                    e.SetActive(!e.activeSelf());
                    break;
                case 3:
                    c.SetCenter({random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)});
                    break;
                case 4: {
                    // A query between frames reads what moved before the frame's pass does.
                    std::vector<Collider*> found;
                    d.world().Service<Physics>().OverlapInto(Shape::Sphere(RandomPoint(), 2), found);
                    break;
                }
                case 5:
                    AddBody();
                    break;
                case 6:
                    e.transform().SetPosition(RandomPoint());
                    break;
                default:
                    // Made query-only, it ends its contacts at once; made full again, it meets
                    // what it stands in on the next pass.
                    if (!c.isQueryOnly()) SwitchOff(c, expected);
                    c.SetQueryOnly(!c.isQueryOnly());
                    break;
            }
        }
        if (startHearing && random.Range(0, 5) == 0) {
            Entity& e = AnyBody();
            if (!e.GetComponent<Listener>()) {
                e.AddComponent<Listener>();
                reference.StartsHearing(e);
            }
        }
        Entity* doomed = frame % 7 == 3 ? &AnyBody() : nullptr;
        if (doomed) d.world().Destroy(*doomed);
        reference.Pass(expected);
        if (doomed) {
            const std::vector<Collider*> dying = CollidersBelow(*doomed, true);
            for (Collider* c : dying) reference.Silence(*c);
            for (Collider* c : dying) {
                SwitchOff(*c, expected);
                reference.Drop(*c);
            }
            std::erase(bodies, doomed);
            std::erase(walkers, doomed);
        }
        d.Frames(1);
        ASSERT_EQ(g_calls, expected) << "frame " << frame;
        g_calls.clear();
    }

    Driver d;
    Random random{7};
    Reference reference;
    std::vector<Entity*> bodies, walkers;
    int next = 0;
    bool quietBodies = false;  // a third of the entities hear no trigger
    bool startHearing = false;  // now and then a quiet one starts hearing where it stands
    bool queryOnlySwitches = false;  // now and then a collider is made query-only or full again
    float step = 0.4f;  // a walker's greatest step per frame along x and along z
    float drift = 0;    // and the step it always takes along both, so that it crosses the map
};

TEST_F(TriggerReferenceTest, CallsMatchABruteForcePassFrameByFrame) {
    for (int i = 0; i < 160; ++i) AddBody();
    std::size_t most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        ASSERT_NO_FATAL_FAILURE(Step(frame));
        most = std::max(most, reference.contactCount());
    }
    EXPECT_GT(most, 40u) << "the scene should be crowded enough to test";
}

// Pairs of two quiet entities make no contact, and nobody could tell: the calls are the same.
TEST_F(TriggerReferenceTest, CallsMatchWhenSomeEntitiesHearNothing) {
    quietBodies = true;
    for (int i = 0; i < 160; ++i) AddBody();
    for (int frame = 0; frame < 300; ++frame) ASSERT_NO_FATAL_FAILURE(Step(frame));
    EXPECT_LT(d.world().Service<Physics>().contactCount(), reference.contactCount());
}

// A quiet body that starts hearing where it stands must be met by the quiet walkers that come
// by later, as well as meeting what it stands in at once.
TEST_F(TriggerReferenceTest, CallsMatchWhenQuietEntitiesStartHearing) {
    quietBodies = true;
    startHearing = true;
    for (int i = 0; i < 160; ++i) AddBody();
    for (int frame = 0; frame < 300; ++frame) ASSERT_NO_FATAL_FAILURE(Step(frame));
}

// Walkers taking short steps keep the candidates they found for many frames, while others walk
// into their reach, start hearing, are switched or go away and leave their slots to new ones:
// what a pair search keeps must still find every touch a search from scratch would.
TEST_F(TriggerReferenceTest, CallsMatchWhenShortStepsKeepTheirCandidates) {
    quietBodies = true;
    startHearing = true;
    queryOnlySwitches = true;
    step = 0.05f;
    drift = 0.04f;
    for (int i = 0; i < 160; ++i) AddBody();
    for (Entity* b : bodies)
        if (random.Range(0, 3) == 0 && std::find(walkers.begin(), walkers.end(), b) == walkers.end())
            walkers.push_back(b);
    for (int frame = 0; frame < 400; ++frame) ASSERT_NO_FATAL_FAILURE(Step(frame));
}

}  // namespace
