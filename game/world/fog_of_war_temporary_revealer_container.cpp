/*
 * Switches temporary fog on and off for an actor through a container component that stays on the
 * actor between uses. Turning on finds or adds the container, fills an empty revealer reference
 * from the pool and starts the revealer with the container's settings. Turning off stops the
 * revealer, returns it and empties the reference.
 */
#include "game/world/fog_of_war_temporary_revealer_container.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "game/world/fog_of_war_temporary_revealer.h"
#include "game/world/fog_of_war_temporary_revealer_pooling.h"

namespace game {

void Fog_Of_War_Temporary_Revealer_Container::TemporaryReveal(eng::Entity* followObj, bool isNotTurnOffObjsRevealer) {
    if (Fog_Of_War_Temporary_Revealer* r = fog_Of_War_Temporary_Revealer.get())
        r->TemporaryReveal(followObj, scale, isStayStill, revealPerSec, isRevealTree, isNotTurnOffObjsRevealer);
}

void Fog_Of_War_Temporary_Revealer_Container::TurnOff() {
    if (Fog_Of_War_Temporary_Revealer* r = fog_Of_War_Temporary_Revealer.get()) r->TurnOff();
}

namespace {
// Null when there is no pool, no entity or no revealer on it; the reference then stays empty, so
// the next TurnOn asks again.
Fog_Of_War_Temporary_Revealer* TakeRevealer(const eng::World& world, eng::Vec3 pos) {
    Fog_Of_War_Temporary_Revealer_Pooling* pool = Fog_Of_War_Temporary_Revealer_Pooling::Of(world);
    eng::Entity* obj = pool ? pool->SpawnAtPositionAndReturnGameObject(pos) : nullptr;
    auto* revealer = obj ? obj->GetComponent<Fog_Of_War_Temporary_Revealer>() : nullptr;
    if (!revealer) eng::Log::Warning("Fog_Of_War_Temporary_Revealer_Pooling >> no revealer to hand out.");
    return revealer;
}
}  // namespace

void Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(eng::Entity& actor, bool isTurnOnTemporaryFoW, float scale,
                                                      bool isNotTurnOffObjsRevealer) {
    auto* container = actor.GetComponent<Fog_Of_War_Temporary_Revealer_Container>();
    if (!isTurnOnTemporaryFoW) {
        if (!container) return;
        if (Fog_Of_War_Temporary_Revealer* r = container->fog_Of_War_Temporary_Revealer.get()) {
            // Stopped before it goes back, so what it showed is hidden and its passes do nothing
            // until it is started again.
            r->TurnOff();
            if (auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Of(actor.world())) pool->ReturnObject(&r->entity());
        }
        // Emptied so that the next TurnOn takes a revealer from the pool instead of waking one
        // already given back.
        container->fog_Of_War_Temporary_Revealer = nullptr;
        return;
    }
    const eng::Vec3 pos = actor.transform().position();
    if (!container) {
        container = &actor.AddComponent<Fog_Of_War_Temporary_Revealer_Container>();
        // Read only for a new container: later calls keep the scale it has.
        if (scale > 0) container->scale = scale;
        container->fog_Of_War_Temporary_Revealer = TakeRevealer(actor.world(), pos);
    } else if (!container->fog_Of_War_Temporary_Revealer) {
        container->fog_Of_War_Temporary_Revealer = TakeRevealer(actor.world(), pos);
    } else {
        container->fog_Of_War_Temporary_Revealer->entity().SetActive(true);
    }
    container->TemporaryReveal(&actor, isNotTurnOffObjsRevealer);
}

}  // namespace game
