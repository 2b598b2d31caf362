#include "game/units/build_units.h"

#include "engine/nav/nav_agent.h"
#include "game/units/framework/action_timer.h"
#include "game/units/idle_position.h"
#include "game/units/king_unload_positions.h"
#include "game/units/unit_templates.h"

namespace game {

void BuildUnits(eng::World& world) {
    RegisterUnitTemplates(world);
    eng::Entity& timers = world.CreateEntity("Action_Timer_Pooling");
    timers.AddComponent<Action_Timer_Pooling>().toParent = &timers;
    eng::Entity& idle = world.CreateEntity("Idle_Position");
    idle.AddComponent<eng::NavAgent>();
    idle.AddComponent<Idle_Position>();
}

void BuildUnitsOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout) {
    eng::Entity& e = world.CreateEntity("King_Unload_Positions", &root.transform());
    auto& places = e.AddComponent<King_Unload_Positions>();
    eng::Ref<eng::Entity>* points[] = {&places.woodUnloadPosition,    &places.stoneUnloadPosition,
                                       &places.fruitUnloadPosition,   &places.builderUnloadPosition,
                                       &places.farmerUnloadPosition,  &places.hunterUnloadPosition};
    const char* names[] = {"Wood", "Stone", "Fruit", "Builder", "Farmer", "Hunter"};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        eng::Entity& p = world.CreateEntity(std::string(names[i]) + " Unload", &e.transform());
        const std::size_t n = layout.unloadPlaces.size();
        p.transform().SetPosition(n ? layout.unloadPlaces[i % n] : layout.king);
        *points[i] = &p;
    }
}

}  // namespace game
