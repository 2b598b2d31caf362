// The pickups a node pays for the states passed and for its cleared stump, and where they land.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/game_world.h"
#include "game/foundation/save.h"
#include "game/presentation/sfx_controller.h"
#include "game/foundation/drop_keys.h"
#include "game/world/drop_placement.h"
#include "game/world/drop_resources_containers.h"
#include "game/unit_framework/base_object.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/resources_drop.h"

namespace game {
namespace {

// The defaults are static because a reference is returned, which must outlive the call when there
// is no holder or no settings.
const GameSettingData& Tuning(Scriptable_Object_Holder* holder) {
    static const GameSettingData defaults;
    const Game_Settings* s = holder ? holder->m_GameSettings() : nullptr;
    return s ? s->gameSettingData : defaults;
}

std::string DropPrefab(Scriptable_Object_Holder* holder, const std::string& uid) {
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    return db ? db->GetDropPrefabFromUID(uid) : "";
}

}  // namespace

// Pays one state per turn of the loop until currentDropped reaches currentSpriteSector or maxDrop.
// A second call without a new sector therefore pays nothing, and a hit that passes several states
// pays them all at once.
void Object_Resources::Drop(Base_Object* worker) {
    dropPositions.clear();
    const bool builder = worker_Group_Type == Worker_Group_Type::Builder;
    // The sprite count shifts the paid index when there are more sprites than payments: 6 sprites
    // with maxDrop 3 give an offset of 2, so the payments read states 2, 3 and 4. With 4 sprites
    // the offset is 0.
    const int n = static_cast<int>(sprites().size());
    const bool plot = IsFarmPlot();
    while (currentDropped < maxDrop && currentDropped < currentSpriteSector) {
        // With one sprite per state the state paid is the counter itself.
        const int j = currentDropped + (n - 1 - maxDrop);
        AdditionalDropStateChange(worker, j);
        const Resource_State_Data* state = State(j);
        int q = 1;
        std::string prefab;
        // A builder's node keeps q at 1 and an empty prefab: no pickup, but still one round of
        // puffs for the state.
        if (!builder) {
            q = state ? state->dropQuantity * DropMultiplier() : 0;
            prefab = state ? DropPrefab(m_ScriptableObjectHolder(), state->dropResourceUID) : "";
        }
        // Raised before this state's regular pickups and their report, so code they run already
        // counts the state as paid.
        ++currentDropped;
        for (int i = 0; i < q; ++i) {
            if (!prefab.empty()) CreatePickup(prefab);
            if (!sub_SpriteRenderer) {
                PlayPuff(transform().position());
                for (auto& p : appearPositions)
                    if (p) PlayPuff(p->transform().position());
            }
        }
        if (plot) PlayPuff(transform().position());
        // One report per state, however many pickups it paid; a state without a prefab reports
        // nothing.
        if (!prefab.empty()) TellDropped(worker);
    }
}

void Object_Resources::TellDropped(Base_Object* worker) {
    if (worker) worker->OnStruckNodeDropped(*this);
    onResourceDropped.Invoke(this, worker);
}

// Stores after paying, so that the advanced counter is in place by then.
void Object_Resources::PayOwedDrops(Base_Object* worker) {
    Drop(worker);
    Store();
}

// The extra pickup of a state depends on a roll and needs a worker; without one nothing is rolled.
void Object_Resources::AdditionalDropStateChange(Base_Object* worker, int index) {
    const Resource_State_Data* s = State(index);
    if (!worker || !s || s->additionalDrop01Chance <= 0) return;
    // A roll equal to the chance still pays: with a chance of 30, a roll of 30 passes and 31 does
    // not.
    if (static_cast<float>(eng::Random::Global().Range(0, 100)) > s->additionalDrop01Chance) return;
    const std::string prefab = DropPrefab(m_ScriptableObjectHolder(), s->additionalDrop01);
    for (int i = 0; i < s->additionalDrop01Amount; ++i) {
        if (prefab.empty()) continue;
        CreatePickup(prefab);
        // Reported for each extra pickup, unlike the single report per state in Drop.
        TellDropped(worker);
    }
}

void Object_Resources::AdditionalDropStumpCleaned(Base_Object* worker) {
    // The last state stands for the stump: with 5 states the roll uses the entry at index 4.
    if (object_Resources_Data && !object_Resources_Data->States().empty())
        AdditionalDropStateChange(worker, static_cast<int>(object_Resources_Data->States().size()) - 1);
}

// Pickups scatter around the places where workers stand; a node without stand points uses its own
// position.
eng::Vec3 Object_Resources::GetRandomActionPositionForDropResources() const {
    const Object_Resources_Action_Position* slots = action_Position.get();
    if (!slots || !slots->HasStandPoints()) return transform().position();
    return slots->StandPointAt(eng::Random::Global().Range(0, static_cast<int>(slots->standOffsets.size())));
}

eng::Vec3 Object_Resources::RandomDropPosition(eng::Vec3 centre) {
    const GameSettingData& g = Tuning(m_ScriptableObjectHolder());
    Drop_Placement placement(world().FindService<eng::NavMesh>(), eng::Random::Global(), g.minDropRange, g.maxDropRange);
    return placement.RandomDropPosition(centre, dropPositions);
}

bool Object_Resources::IsDropCloseToOtherDrop(eng::Vec3 q) const {
    return Drop_Placement::IsDropCloseToOtherDrop(q, dropPositions);
}

// Chooses the landing spot first, then spawns the pickup at the node and hands it that spot as its
// goal. The spot joins dropPositions, which Drop clears at its start, so later pickups of the same
// payment are placed with the earlier ones known.
void Object_Resources::CreatePickup(const std::string& prefab) {
    const GameSettingData& g = Tuning(m_ScriptableObjectHolder());
    Drop_Placement placement(world().FindService<eng::NavMesh>(), eng::Random::Global(), g.minDropRange, g.maxDropRange);
    Drop_Resources_Containers* index = Drop_Resources_Containers::Of(world());
    // The last argument tells the placement whether the index already has a pickup under a spot's
    // key; without an index no spot counts as taken.
    const eng::Vec3 p = placement.Place([this] { return GetRandomActionPositionForDropResources(); },
                                        transform().position(), dropPositions,
                                        [index](eng::Vec3 q) { return index && index->IsHadKey(DropKeyOf(q)); });
    eng::Entity* obj = world().Instantiate(prefab);
    Resources_Drop* drop = obj ? obj->GetComponent<Resources_Drop>() : nullptr;
    // Checked before the spot, the save data or the index learn of the pickup, so a bad template
    // leaves no entry behind.
    if (!drop) {
        eng::Log::Error("Object_Resources >> pickup template " + prefab + " has no Resources_Drop.");
        if (obj) world().Destroy(*obj);
        return;
    }
    if (Game_World* gameWorld = Game_World::Get())
        if (eng::Entity* parent = gameWorld->m_ToParentDropResources()) obj->transform().SetParent(&parent->transform());
    // Positioned after the parent is set, so the change of parent cannot shift it.
    obj->transform().SetPosition(transform().position());
    obj->transform().SetLocalRotation({});
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayItemDrop(p);
    Resources_Drop_Inventory::Data record;
    record.m_ResourcesDrop = eng::Ref<Resources_Drop>(drop);
    record.m_ObjectResources = eng::Ref<Object_Resources>(this);
    record.object_Resources = m_UID();
    record.amount = drop->amount;
    record.dropPos = p;
    dropPositions.push_back(p);
    drop->m_DropPos(p);
    drop->m_ObjectResources(this);
    // The spot and the node are set before the state changes, so whatever the change starts finds
    // both.
    drop->m_ResourcesDropState(Resources_Drop::Resources_Drop_State::Dropping);
    // The same record is saved and names the pickup in the index, which keeps the two in step.
    if (Save_Data* data = WorldData()) data->resources_Drop_Inventory.AddDropData(record);
    if (index) index->AddDropResource(obj, record.GetDictName());
}

}  // namespace game
