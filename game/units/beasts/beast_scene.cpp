#include "game/units/beasts/beast_scene.h"

#include "engine/core/log.h"
#include "game/units/beasts/aggressive_beast.h"
#include "game/units/beasts/aggressive_beast_controller.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_spawn.h"
#include "game/world/map_boss.h"

namespace game {

void BuildBeastSpawning(eng::World& world) {
    eng::Entity& e = world.CreateEntity("Beast_Spawn");
    auto& spawn = e.AddComponent<Beast_Spawn>();
    spawn.toParent = &world.CreateEntity("Beasts");
    // How many of each kind a column of the table keeps on the map, and the rings of ground each
    // level comes out in: the discovery each level needs is reached about as far out.
    spawn.lv1InitialSpawnMaxAmount = 6;
    spawn.lv2InitialSpawnMaxAmount = 4;
    spawn.lv3InitialSpawnMaxAmount = 3;
    spawn.lv4InitialSpawnMaxAmount = 2;
    spawn.lv5InitialSpawnMaxAmount = 2;
    spawn.minRangeLv1 = 10, spawn.maxRangeLv1 = 30;
    spawn.minRangeLv2 = 20, spawn.maxRangeLv2 = 40;
    spawn.minRangeLv3 = 30, spawn.maxRangeLv3 = 55;
    spawn.minRangeLv4 = 45, spawn.maxRangeLv4 = 70;
    spawn.minRangeLv5 = 60, spawn.maxRangeLv5 = 90;
    world.CreateEntity("Aggressive_Beast_Controller").AddComponent<Aggressive_Beast_Controller>();
    world.CreateEntity("Aggressive_Beast_Pooling").AddComponent<Aggressive_Beast_Pooling>().prefab =
        Aggressive_Beast_Pooling::kRaiderTemplate;
}

Map_Boss& BuildBossesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout) {
    eng::Entity& chain = world.CreateEntity("Map_Boss", &root.transform());
    auto& map = chain.AddComponent<Map_Boss>();
    // Made under a hidden folder, so no boss sets itself up before the chain says which one shows.
    eng::Entity& folder = world.CreateEntity("Bosses", &root.transform());
    folder.SetActive(false);
    for (const Layout_Boss& b : layout.bosses) {
        eng::Entity* e = world.Instantiate(b.beast, &folder.transform());
        Beast* boss = e ? e->GetComponent<Beast>() : nullptr;
        if (!boss) {
            eng::Log::Warning("Map_Boss >> no beast template " + b.beast + " for " + b.name);
            if (e) world.Destroy(*e);
            continue;
        }
        e->SetName(b.name);
        e->transform().SetPosition(b.position);
        e->SetActive(false);
        map.boss.emplace_back(boss);
    }
    folder.SetActive(true);
    return map;
}

}  // namespace game
