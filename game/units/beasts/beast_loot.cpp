// The pickups of a kill: maxDrop of them, the first on the beast's own spot when it is free, the
// others around it, each raised for the worker whose hit killed it.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/game_world.h"
#include "game/foundation/save.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/beasts/beast.h"
#include "game/units/worker.h"
#include "game/world/drop_placement.h"
#include "game/world/drop_resources_containers.h"
#include "game/world/resources_drop.h"

namespace game {
namespace {

// The static defaults stand in when the holder or its settings are missing, and being static they
// outlive the reference g.
Drop_Placement PlacementOf(Beast& b) {
    static const GameSettingData defaults;
    Scriptable_Object_Holder* h = b.m_ScriptableObjectHolder();
    const GameSettingData& g = h && h->m_GameSettings() ? h->m_GameSettings()->gameSettingData : defaults;
    return Drop_Placement(b.world().FindService<eng::NavMesh>(), eng::Random::Global(), g.minDropRange, g.maxDropRange);
}

}  // namespace

eng::Vec3 Beast::RandomDropPosition(eng::Vec3 center) { return PlacementOf(*this).RandomDropPosition(center, dropPositions); }

bool Beast::IsDropCloseToOtherDrop(eng::Vec3 pos) const { return Drop_Placement::IsDropCloseToOtherDrop(pos, dropPositions); }

// Looks in the saved drops for a record under this beast's UID; without a save the answer is
// false.
bool Beast::m_IsHadDroppedResources() {
    Save_Data* data = WorldData();
    return data && data->resources_Drop_Inventory.GetDropDataOfBeast(m_UID()) != nullptr;
}

// Fills currentDropped up to maxDrop and does not reset it, so with maxDrop 3 and one already
// counted this call makes two more. Each pickup is placed, recorded in the save, indexed and then
// announced.
void Beast::DropResources(Worker* worker) {
    // Spacing is measured only against the pickups of this call.
    dropPositions.clear();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    const std::string objDrop = beast_Data ? beast_Data->objDrop : std::string();
    while (currentDropped < maxDrop) {
        // Counted before anything can fail, so an empty drop name or a missing template uses up
        // its turn and the loop still ends.
        ++currentDropped;
        if (objDrop.empty()) continue;
        const eng::Vec3 at = transform().position();
        if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayItemDrop(at);
        const std::string prefab = db ? db->GetDropPrefabFromUID(objDrop) : std::string();
        eng::Entity* obj = !prefab.empty() && world().HasTemplate(prefab) ? world().Instantiate(prefab) : nullptr;
        Resources_Drop* drop = obj ? obj->GetComponent<Resources_Drop>() : nullptr;
        // Covers both a missing template and one without a Resources_Drop part; in the second case
        // the entity already exists and has to be destroyed.
        if (!drop) {
            eng::Log::Error("Beast >> " + entity().name() + " >> no pickup template for drop " + objDrop);
            if (obj) world().Destroy(*obj);
            continue;
        }
        if (Game_World* gameWorld = Game_World::Get())
            if (eng::Entity* parent = gameWorld->m_ToParentDropResources()) obj->transform().SetParent(&parent->transform());
        // Set after the parent, so the pickup starts at the beast's spot wherever the parent
        // stands. Its landing point is handed over separately through m_DropPos.
        obj->transform().SetPosition(at);
        obj->transform().SetLocalRotation({});
        Resources_Drop_Inventory::Data record;
        record.m_ResourcesDrop = eng::Ref<Resources_Drop>(drop);
        record.beast = m_UID();
        record.amount = drop->amount;
        // The beast's own spot first; a spot already taken draws one around it.
        Drop_Resources_Containers* index = Drop_Resources_Containers::Of(world());
        record.dropPos = at;
        Drop_Placement placement = PlacementOf(*this);
        // The key is built anew on each pass because dropPos has changed. Counting from 0 up to
        // and including the limit allows one redraw more than kMaxTakenRedraws; after that the
        // last draw is used even if taken. Without an index there is no redraw, and the pickup
        // stays on the beast's spot.
        for (int i = 0; i <= Drop_Placement::kMaxTakenRedraws && index && index->IsHadKey(record.GetDictName()); ++i)
            record.dropPos = placement.RandomDropPosition(at, dropPositions);
        dropPositions.push_back(record.dropPos);
        drop->m_DropPos(record.dropPos);
        drop->m_ResourcesDropState(Resources_Drop::Resources_Drop_State::Dropping);
        if (Save_Data* data = WorldData()) data->resources_Drop_Inventory.AddDropData(record);
        // Indexed inside the loop, under the final position's key, so the next pickup's check can
        // find this one.
        if (index) index->AddDropResource(obj, record.GetDictName());
        // Told once per pickup, not once per kill: three drops make three calls. The event below
        // is raised even without a worker.
        if (worker) worker->OnLootDropped(*this);
        onResourceDropped.Invoke(this, worker);
    }
}

}  // namespace game
