#include "game/debug/autoplay_worlds.h"

#include "game/exploration/portal_panel.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"

namespace game {
namespace {

int NewestOpenWorld(const Save& save) {
    int newest = 0;
    for (const Portal_Inventory::Data& record : save.portal_Inventory.datas)
        if (record.isUnlocked && record.worldIndex < Portal_Panel::kFirstClosedWorld &&
            record.worldIndex > newest)
            newest = record.worldIndex;
    return newest;
}

// The road out of this world is taken as far as today allows: its portal is worked or restored,
// or it is the last world.
bool RoadAheadWaits(const Save& save, int world) {
    if (world + 1 >= Portal_Panel::kFirstClosedWorld) return true;
    const Portal_Inventory::Data* ahead = save.portal_Inventory.GetData(world + 1);
    return ahead && (ahead->isWorking || ahead->isUnlockedFake || ahead->isUnlocked);
}

}  // namespace

// A dungeon of that world (its fog keeps the dungeon's uid once uncovered) with finds left that
// its explorer could go down today.
bool HasDungeonWork(Save& save, int world) {
    const Save_Data* data = save.GetWorldData(world);
    if (!data || data->explorerWorkers.GetWorkerCountWithExtra() == 0) return false;
    for (const Dungeon_Inventory::Data& d : save.dungeon_Inventory.datas)
        if (!d.isStumpBeing && !d.isVanish && !d.isDeadWaitNextDay && !d.isWorking && d.cooldown <= 0 &&
            data->fog_Of_War_Inventory.IsHadData(d.uid))
            return true;
    return false;
}

int WorldToRevisit(Save& save) {
    const int current = save.currentWorld;
    const int newest = NewestOpenWorld(save);
    if (current != newest) return HasDungeonWork(save, current) ? -1 : newest;
    if (!RoadAheadWaits(save, current)) return -1;
    for (int world = 0; world < current; ++world)
        if (HasDungeonWork(save, world)) return world;
    return -1;
}

}  // namespace game
