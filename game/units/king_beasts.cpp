// The King's questions of his beast registry: which beasts a hunt may take, how many, and the
// respawn of dead ones when a level runs short.
#include <algorithm>

#include "game/foundation/save.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_respawn.h"
#include "game/units/beasts/beast_spawn.h"
#include "game/units/king.h"
#include "game/world/fog_of_war_object_set_active.h"

namespace game {
namespace {

int LevelOf(const Beast& b) { return b.beast_Data ? b.beast_Data->level : 0; }

// Not an actor of a cinematic and not a raider: a beast the village may hunt.
bool IsWild(const Beast& b) { return !b.isUseInCutscene && !b.isAggressive; }

bool IsFree(const Beast& b) { return IsWild(b) && !b.m_IsDead() && !b.isMarked; }

}  // namespace

bool King::IsHadAvailableBeast(int level, bool isDeadOrMarkReturnable) {
    Save_Data* world = WorldData();
    for (const eng::Ref<Beast>& ref : allBeast) {
        const Beast* b = ref.get();
        if (!b || LevelOf(*b) != level || !IsWild(*b)) continue;
        if (!isDeadOrMarkReturnable && (b->m_IsDead() || b->isMarked)) continue;
        if (level == kBossLevel) {
            // A boss is only hunted once the fog has shown it.
            const Fog_Of_War_Object_SetActive* fog = b->fog_Of_War_Object_SetActive.get();
            if (!world || !world->fog_Of_War_Inventory.IsHadData(ref->m_UID()) || !fog || !fog->m_IsActive()) continue;
        }
        return true;
    }
    return false;
}

int King::GetAvailableBeastCount(int level) {
    return static_cast<int>(std::count_if(allBeast.begin(), allBeast.end(), [level](const eng::Ref<Beast>& r) {
        return r && LevelOf(*r) == level && IsFree(*r);
    }));
}

int King::GetAvailableBeastWithDropCount(int level) {
    int drops = 0;
    for (const eng::Ref<Beast>& r : allBeast)
        if (r && LevelOf(*r) == level && IsFree(*r)) drops += r->beast_Data->maxDrop;
    return drops;
}

int King::GetBeastCount(int level) {
    return static_cast<int>(std::count_if(allBeast.begin(), allBeast.end(),
                                          [level](const eng::Ref<Beast>& r) { return r && LevelOf(*r) == level; }));
}

void King::CheckToRespawnBeast(int level) {
    if (allBeast.empty()) return;
    const auto living = std::count_if(allBeast.begin(), allBeast.end(), [level](const eng::Ref<Beast>& r) {
        return r && LevelOf(*r) == level && IsFree(*r) && !r->beast_Data->isWorker;
    });
    if (living > kRespawnWhenAtMost) return;
    CallBackDeadBeasts(level, kRespawnAtMost);
}

int King::CallBackDeadBeasts(int level, int atMost) {
    int respawned = 0;
    // Respawning may register beasts; walk a copy.
    const std::vector<eng::Ref<Beast>> beasts = allBeast;
    for (const eng::Ref<Beast>& ref : beasts) {
        if (respawned >= atMost) break;
        Beast* b = ref.get();
        Beast_Respawn* respawn = b ? b->beast_Respawn.get() : nullptr;
        if (!respawn || !IsWild(*b) || !b->m_IsDead() || b->isMarked || LevelOf(*b) != level) continue;
        if (!respawn->m_IsReadyToRespawn()) continue;
        // A beast placed with the map has no spawner: it comes back where it stands.
        Beast_Spawn* spawner = b->m_BeastSpawn();
        respawn->RespawnNoTimer(spawner ? spawner->GetRandomSpawnPointTransform(level) : b->transform().position(), false);
        ++respawned;
    }
    return respawned;
}

}  // namespace game
