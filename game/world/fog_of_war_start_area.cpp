/*
 * Once the world controller signals init, clears the fog through the revealer, if one is set, and
 * asks the fog objects found around this entity to show themselves.
 */
#include "game/world/fog_of_war_start_area.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/world_controller.h"

namespace game {

void Fog_Of_War_Start_Area::OnCreate() { Listen(World_Controller::onInit, [this] { Reveal(); }); }

void Fog_Of_War_Start_Area::Reveal() {
    if (Fog_Of_War_Revealer* r = revealer.get()) {
        r->m_IsRevealable(true);
        r->PermanentReveal();
    }
    // Runs with or without a revealer; colliders whose entity has no fog object are passed over.
    for (eng::Collider* c : world().Service<eng::Physics>().OverlapSphere(transform().position(), radius))
        if (auto* fog = c->entity().GetComponent<Fog_Of_War_Object_SetActive>()) fog->RevealIfNeed();
}

}  // namespace game
