// A collider that only moved is read from its shape's offsets to its position: whatever came
// between its reads (moves, turns, scales, reshapes, reparents, signed zeros, huge coordinates),
// the shape and bounds the physics holds are those ComputeWorldShape gives, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

// Compares raw bytes, so 0.0 and -0.0 count as different although == would call them equal, and no
// rounding error is let through.
bool SameBits(const Shape& p, const Shape& q) { return std::memcmp(&p, &q, sizeof(Shape)) == 0; }
bool SameBits(const Aabb& p, const Aabb& q) { return std::memcmp(&p, &q, sizeof(Aabb)) == 0; }

class MovedReadTest : public ::testing::Test {
protected:
    // Ends with one frame run, so the tests' changes come after the colliders have been through a
    // frame in their starting poses.
    MovedReadTest() {
        World& w = d.world();
        for (int i = 0; i < 2; ++i) {
            holders.push_back(&w.CreateEntity("holder"));
            holders.back()->transform().SetPosition({3.0f * i, 0, 1});
        }
        // A holder of -1 leaves the part without a parent. Otherwise the offset is local: under
        // holder 1, at (3, 0, 1), the part stands at (3.5, 0.25, 0.25).
        auto on = [&](int holder) -> Entity& {
            Entity& e = w.CreateEntity("part", holder < 0 ? nullptr : &holders[holder]->transform());
            e.transform().SetLocalPosition({0.5f, 0.25f, -0.75f});
            return e;
        };
        sphere = &on(-1).AddComponent<SphereCollider>();
        sphere->SetCenter({0.1f, 0.7f, -0.3f});
        // Keeps its default centre, where the other colliders are given one off their origin.
        centred = &on(0).AddComponent<SphereCollider>();
        for (auto axis : {CapsuleCollider::Axis::X, CapsuleCollider::Axis::Y, CapsuleCollider::Axis::Z}) {
            CapsuleCollider& c = on(static_cast<int>(axis) % 2).AddComponent<CapsuleCollider>();
            c.SetAxis(axis);
            c.SetCenter({0.3f, -0.2f, 0.9f});
            capsules.push_back(&c);
        }
        box = &on(1).AddComponent<BoxCollider>();
        box->SetCenter({-0.4f, 0.5f, 0.2f});
        box->SetSize({1.5f, 2, 0.5f});
        colliders = {sphere, centred, capsules[0], capsules[1], capsules[2], box};
        d.Frames(1);
    }

    // One change to a collider or its holder; moves come most often, as they do in play.
    void Change(Collider& c) {
        Transform& t = c.transform();
        // The upper end is exclusive, so 8 to 15 fall to the default and half of the draws are
        // plain moves of at most one unit.
        switch (random.Range(0, 16)) {
            case 0: t.SetLocalEulerAngles({random.Range(-90.0f, 90.0f), random.Range(0.0f, 360.0f), 0}); break;
            // The x factor may be negative, which mirrors the part, and y may come close to zero.
            case 1: t.SetLocalScale({random.Range(-2.0f, 2.0f), random.Range(0.0f, 2.0f), 1.5f}); break;
            case 2: Reshape(c); break;
            case 3: t.SetParent(random.Value() < 0.3f ? nullptr : &Holder().transform(), random.Value() < 0.5f); break;
            // The holder is drawn at random and need not be c's own. Turning or moving it carries
            // whatever hangs under it, without a call on those parts' own transforms.
            case 4: Holder().transform().SetLocalEulerAngles({0, random.Range(0.0f, 360.0f), 0}); break;
            case 5: Holder().transform().SetPosition(random.InsideUnitSphere() * 10); break;
            // Adding +0.0 to -0.0 gives +0.0, so the order and number of additions can show in the
            // sign bit that SameBits compares.
            case 6: t.SetPosition({-0.0f, -0.0f, -0.0f}); break;
            // Close to the largest float, about 3.4e38. At this size an offset of one unit is lost
            // in rounding.
            case 7: t.SetPosition({random.Range(-1.0f, 1.0f) * 3e38f, 1e30f, -3e38f}); break;
            default: t.SetPosition(t.position() + random.InsideUnitSphere()); break;
        }
    }
    // Just one of the casts succeeds for a given collider, the others giving null. Sizes may go
    // down to zero, and half the time the centre moves too.
    void Reshape(Collider& c) {
        if (auto* s = dynamic_cast<SphereCollider*>(&c)) s->SetRadius(random.Range(0.0f, 2.0f));
        if (auto* p = dynamic_cast<CapsuleCollider*>(&c)) p->SetHeight(random.Range(0.0f, 4.0f));
        if (auto* b = dynamic_cast<BoxCollider*>(&c)) b->SetSize({random.Range(0.0f, 3.0f), 1, 2});
        if (random.Value() < 0.5f) c.SetCenter(random.InsideUnitSphere());
    }
    Entity& Holder() { return *holders[random.Range(0, static_cast<int>(holders.size()))]; }

    void ExpectAsComputed(int frame) {
        for (Collider* c : colliders) {
            const Shape held = c->worldShape(), computed = c->ComputeWorldShape();
            EXPECT_TRUE(SameBits(held, computed))
                << "frame " << frame << " collider " << c->serial() << ": a " << held.a.x << "," << held.a.y << ","
                << held.a.z << " against " << computed.a.x << "," << computed.a.y << "," << computed.a.z;
            EXPECT_TRUE(SameBits(held.Bounds(), computed.Bounds())) << "frame " << frame;
        }
    }

    // The world in here owns the entities and colliders that the pointers below refer to, and no
    // test destroys any of them.
    Driver d;
    // A fixed seed, so a failing frame or round can be reached again by running the test again.
    Random random{68};
    std::vector<Entity*> holders;
    SphereCollider* sphere = nullptr;
    SphereCollider* centred = nullptr;
    std::vector<CapsuleCollider*> capsules;
    BoxCollider* box = nullptr;
    std::vector<Collider*> colliders;
};

TEST_F(MovedReadTest, HeldShapesAreTheComputedOnesBitForBit) {
    for (int frame = 0; frame < 600; ++frame) {
        // Each collider gets none, one or two changes, so a single read may have to take in two at
        // once or nothing new.
        for (Collider* c : colliders)
            for (int n = random.Range(0, 3); n > 0; --n) Change(*c);
        d.Frames(1);
        ExpectAsComputed(frame);
    }
}

// A sync mid-frame reads what moved since the frame's own read, from the same offsets.
TEST_F(MovedReadTest, ReadsBetweenFramesAreTheComputedOnes) {
    Physics& physics = d.world().Service<Physics>();
    for (int round = 0; round < 200; ++round) {
        for (Collider* c : colliders) Change(*c);
        physics.SyncTransforms();
        ExpectAsComputed(round);
        // A position change alone, straight after a sync that may have taken in a turn, scale or
        // reshape, so this second read starts from what the first one left.
        for (Collider* c : colliders) c->transform().SetPosition(c->transform().position() + Vec3{0.125f, 0, -1e-3f});
        physics.SyncTransforms();
        ExpectAsComputed(round);
    }
}

}  // namespace
