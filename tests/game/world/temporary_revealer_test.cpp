/*
 * Checks the fog that lifts for a while around a walking actor. Turning it on gives the actor a
 * container and a revealer taken from a shared pool; once a second the revealer makes a pass that
 * shows the hidden objects near it and later hides them again. The tests step time so that each
 * step holds exactly one pass, and read the result from whether an object's sprite is enabled.
 * Turning the fog off, or losing the actor, must hide what was shown and bring the revealer back
 * to the pool.
 */
#include "game/world/fog_of_war_temporary_revealer.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/tags.h"
#include "game/world/building_map_objects.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "game/world/fog_of_war_temporary_revealer_pooling.h"
#include "tests/game/world/world_fixture.h"

namespace game::testing_world {
namespace {

using Revealers = Fog_Of_War_Temporary_Revealer_Ultilities;

// An actor walking among hidden fog objects, with the scene's revealer pool; one pass a second.
class TemporaryFog : public WorldFixture {
protected:
    Fog_Of_War_Temporary_Revealer_Pooling* pool = nullptr;
    eng::Entity* actor = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        BuildBuildingServices(d.world());
        pool = Fog_Of_War_Temporary_Revealer_Pooling::Of(d.world());
        actor = &d.world().CreateEntity("visitor");
    }
    // The sprite starts disabled, so Shown is true only after a pass has enabled it.
    Fog_Of_War_Object_SetActive& Hidden(eng::Vec3 pos) {
        auto& e = d.world().CreateEntity("tree");
        e.SetLayer(Layers::FogObject);  // as every fog object of the map
        e.transform().SetPosition(pos);
        e.AddComponent<eng::SphereCollider>().SetRadius(0.2f);
        auto& fog = e.AddComponent<Fog_Of_War_Object_SetActive>();
        auto& r = e.AddComponent<eng::SpriteRenderer>();
        r.SetEnabled(false);
        fog.spriteRenderers = {&r};
        return fog;
    }
    static bool Shown(Fog_Of_War_Object_SetActive& f) { return f.spriteRenderers.front()->enabled(); }
    // Valid only once the actor has a container, which TurnOn or the test itself must have added.
    Fog_Of_War_Temporary_Revealer_Container& Container() {
        return *actor->GetComponent<Fog_Of_War_Temporary_Revealer_Container>();
    }
    // Valid only while a revealer is attached; after TurnOn with false the pointer is null, so
    // tests keep the entity's address beforehand.
    Fog_Of_War_Temporary_Revealer& Revealer() { return *Container().fog_Of_War_Temporary_Revealer; }
    // Turns temporary fog on and steps half a period, so each NextPass ends mid-period.
    void Begin() {
        Revealers::TurnOn(*actor, true, 0, false);
        d.Seconds(0.5);
    }
    // Time stands at 0.5 after Begin, so the first step ends at 1.5 and holds the pass at 1, the
    // next holds the one at 2, and so on.
    void NextPass() { d.Seconds(1); }
    // A tree beside the actor, after the first pass of its revealer (which shows it).
    Fog_Of_War_Object_SetActive& TreeShownByAPass() {
        Fog_Of_War_Object_SetActive& near = Hidden({0.5f, 0, 0});
        // One frame lets physics take in the tree's collider before a pass searches for it.
        d.Frames(1);
        Begin();
        NextPass();
        return near;
    }
};

TEST_F(TemporaryFog, ScaleSetsTheRevealerSizeAndItsSearchRadius) {
    struct Case {
        float scale;
        float size, radius;
    };
    // The search radius is a fortieth of the size: 100 gives 2.5. A scale of 0 means the default
    // size 70, which gives 1.75.
    for (Case c : {Case{100, 100, 2.5f}, Case{0, 70, 1.75f}}) {
        SCOPED_TRACE(c.scale);
        eng::Entity& who = d.world().CreateEntity("actor");
        Revealers::TurnOn(who, true, c.scale, false);
        auto& r = *who.GetComponent<Fog_Of_War_Temporary_Revealer_Container>()->fog_Of_War_Temporary_Revealer;
        EXPECT_FLOAT_EQ(r.transform().localScale().x, c.size);
        EXPECT_FLOAT_EQ(r.m_ColliderDetectRange(), c.radius);
        for (const auto& mask : r.objsRevealer) EXPECT_FALSE(mask->activeSelf());
    }
}

TEST_F(TemporaryFog, MovingActorShowsWhatItPassesForTwoPeriods) {
    Fog_Of_War_Object_SetActive& first = Hidden({1, 0, 0});
    // With the default radius of 1.75 the object at 1 is in reach from the start, and this one
    // only after the actor has moved to 10.
    Fog_Of_War_Object_SetActive& later = Hidden({10, 0, 0});
    d.Frames(1);
    Begin();
    NextPass();  // pass 1
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Revealer().objsRevealer[0]->activeSelf());
    NextPass();  // pass 2
    EXPECT_TRUE(Shown(first));
    actor->transform().SetPosition({10, 0, 0});
    NextPass();  // pass 3: the first is hidden, the later one is shown and hidden with it
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(later));
    NextPass();  // pass 4 ends the cycle: mask 1's finds are hidden within it too
    EXPECT_FALSE(Shown(later));
    NextPass();  // pass 5 starts the next cycle with mask 0
    EXPECT_TRUE(Shown(later));
    NextPass();
    EXPECT_TRUE(Shown(later));
    NextPass();
    EXPECT_FALSE(Shown(later));
}

TEST_F(TemporaryFog, ActorStandingStillKeepsItsRevealsUntilTurnedOff) {
    Fog_Of_War_Object_SetActive& near = Hidden({0.5f, 0, 0});
    Fog_Of_War_Object_SetActive& gone = Hidden({-0.5f, 0, 0});
    // As near to the actor as the other tree, but an object forced to hide must stay hidden
    // through every pass.
    gone.isForceHide = true;
    d.Frames(1);
    // The flag has to be set before TurnOn, because with the last argument true the first pass
    // happens inside that call.
    actor->AddComponent<Fog_Of_War_Temporary_Revealer_Container>().isStayStill = true;
    Revealers::TurnOn(*actor, true, 0, true);  // mask objects kept on: a pass at once
    EXPECT_TRUE(Shown(near));
    EXPECT_FALSE(Shown(gone));
    // Six periods go by, twice as long as it takes a moving actor's find to be hidden again.
    d.Seconds(6);
    EXPECT_TRUE(Shown(near));
    EXPECT_EQ(Revealer().revealStackCount, 0);  // only mask 0 is used
    // TurnOff on the container hides the finds but leaves the revealer attached, which is why it
    // can still be read below.
    Container().TurnOff();
    EXPECT_FALSE(Shown(near));
    EXPECT_TRUE(Revealer().tmpRevealObjs.empty());
}

TEST_F(TemporaryFog, AnActorGoneWithoutTurningItOffHidesWhatItShowedAndGivesTheRevealerBack) {
    Fog_Of_War_Object_SetActive& near = TreeShownByAPass();
    ASSERT_TRUE(Shown(near));
    eng::Entity* taken = &Revealer().entity();
    d.world().Destroy(*actor);
    // Nothing calls TurnOff here; by the end of the next period the revealer has to have noticed
    // that its actor is gone.
    NextPass();
    EXPECT_FALSE(Shown(near)) << "a tree the gone actor passed stays shown";
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_EQ(pool->notUsed.size(), 1u);
}

TEST_F(TemporaryFog, OffGivesTheRevealerBackAndOnTakesOneFromThePoolAgain) {
    Fog_Of_War_Object_SetActive& near = TreeShownByAPass();
    ASSERT_TRUE(Shown(near));
    eng::Entity* taken = &Revealer().entity();
    Revealers::TurnOn(*actor, false, 0, false);
    EXPECT_FALSE(Shown(near));
    EXPECT_EQ(Container().fog_Of_War_Temporary_Revealer.get(), nullptr);
    EXPECT_FALSE(taken->activeSelf());
    ASSERT_EQ(pool->notUsed.size(), 1u);
    Revealers::TurnOn(*actor, true, 0, false);
    ASSERT_NE(Container().fog_Of_War_Temporary_Revealer.get(), nullptr);
    EXPECT_TRUE(Revealer().entity().activeSelf());
    // The second TurnOn must reuse the returned revealer, which empties the pool again.
    EXPECT_TRUE(pool->notUsed.empty());
    // Long enough for the pass at 1 second, so a reused revealer is shown to work and not merely
    // to be active.
    d.Seconds(1.5);
    EXPECT_TRUE(Shown(near));
}

}  // namespace
}  // namespace game::testing_world
