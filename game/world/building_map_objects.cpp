/*
 * Creates one entity for each of three service components, then registers the template for
 * temporary fog revealers and builds the entity that pools them. The template and the pool are
 * tied together only by the shared template name, which serves both as the registration key and as
 * the pool's prefab.
 */
#include "game/world/building_map_objects.h"

#include <string>

#include "game/presentation/pooling_returner.h"
#include "game/world/fog_of_war_temporary_revealer.h"
#include "game/world/fog_of_war_temporary_revealer_pooling.h"
#include "game/world/need_more_land.h"
#include "game/world/resource_priority.h"
#include "game/world/upgrade_controller.h"

namespace game {

// The factory lambda captures nothing and works on the world passed to it, so it doesn't depend on
// this call's locals.
void RegisterTemporaryRevealerTemplate(eng::World& world) {
    using Pool = Fog_Of_War_Temporary_Revealer_Pooling;
    world.RegisterTemplate(Pool::kRevealerTemplate, [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity(Pool::kRevealerTemplate);
        auto& revealer = e.AddComponent<Fog_Of_War_Temporary_Revealer>();
        e.AddComponent<Pooling_Returner>();
        // Masks are parented to the revealer and start inactive. They are appended in order, so
        // entry i of objsRevealer is the entity named "Mask i".
        for (int i = 0; i < Fog_Of_War_Temporary_Revealer::kMaskObjects; ++i) {
            eng::Entity& mask = w.CreateEntity("Mask " + std::to_string(i), &e.transform());
            mask.SetActive(false);
            revealer.objsRevealer.emplace_back(&mask);
        }
        return e;
    });
}

void BuildBuildingServices(eng::World& world) {
    world.CreateEntity("Resource_Priority").AddComponent<Resource_Priority>();
    world.CreateEntity("Need_More_Land").AddComponent<Need_More_Land>();
    world.CreateEntity("Upgrade_Controller").AddComponent<Upgrade_Controller>();
    RegisterTemporaryRevealerTemplate(world);
    eng::Entity& pools = world.CreateEntity("Fog_Of_War_Temporary_Revealer_Pooling");
    auto& pool = pools.AddComponent<Fog_Of_War_Temporary_Revealer_Pooling>();
    pool.prefab = Fog_Of_War_Temporary_Revealer_Pooling::kRevealerTemplate;
    pool.toParent = &pools;
}

}  // namespace game
