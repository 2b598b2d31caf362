// Claiming a node's pickups, collecting them one by one, and carrying a full load to the King.
#include <algorithm>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/inventory.h"
#include "game/foundation/save.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/world_pop_up.h"
#include "game/units/beasts/hunter.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_movement.h"
#include "game/unit_framework/object_plate.h"
#include "game/units/exploration_places.h"
#include "game/units/king_unload_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_explorer.h"
#include "game/world/drop_resources_containers.h"
#include "game/world/resources_drop.h"

namespace game {

void Worker::OnStruckNodeDropped(const eng::Component& node) {
    StopAllWork();
    if (Save_Data* data = WorldData()) ClaimDrops(data->resources_Drop_Inventory.GetDropDatas(&node));
}

void Worker::OnLootDropped(Beast& beast) {
    if (Hunter* hunter = entity().GetComponent<Hunter>())
        if (Beast_HUD* hud = hunter->m_BeastHUD()) hud->ShowHpHUD(false);
    StopAllWork();
    if (Save_Data* data = WorldData()) ClaimDrops(data->resources_Drop_Inventory.GetDropDatasOfBeast(beast.m_UID()));
}

void Worker::ClaimDrops(std::vector<PickUp*> records) {
    const eng::Vec3 at = transform().position();
    if (records.size() > 1)
        std::stable_sort(records.begin(), records.end(), [at](const PickUp* a, const PickUp* b) {
            return eng::Vec3::Distance(at, a->dropPos) < eng::Vec3::Distance(at, b->dropPos);
        });
    for (PickUp* r : records) {
        if (r->m_Worker) continue;
        r->m_Worker = this;
        AddPickUpNode(*r);
    }
}

void Worker::AddPickUpNode(const PickUp& record) {
    pickUpDatas.push_back(record);
    pickUpDatas.back().m_Worker = this;
    WalkToDropItems();
}

void Worker::WalkToDropItems() {
    StopRoutine(pickUp_);
    pickUp_ = StartRoutine(PickUpRoutine());
}

eng::Routine Worker::PickUpRoutine() {
    if (pickUpDatas.empty()) co_return;
    pickUpDatas.front().isUsed = true;
    for (;;) {
        if (pickUpDatas.empty()) co_return;
        Resources_Drop* drop = Resources_Drop::Of(pickUpDatas.front());
        if (!drop) {
            // Gone before it was reached (collected or cleared): on to the next one.
            pickUpDatas.erase(pickUpDatas.begin());
            if (pickUpDatas.empty()) co_return;
            pickUpDatas.front().isUsed = true;
            continue;
        }
        if (drop->m_ResourcesDropState() == Resources_Drop::Resources_Drop_State::Idle) {
            // A hunter still fighting keeps its queue; the group sends it once the work is over. A
            // worker knocked out while the drop fell keeps it too: its walk is to a house now.
            Hunter* hunter = entity().GetComponent<Hunter>();
            if (m_IsHurt()) co_return;
            if (Worker_Command* c = m_ObjectCommand(); c && (!hunter || hunter->m_IsFinishHunt()))
                c->OrderToMove(&drop->entity(), nullptr, [this] { OnReachDroppedItems(); }, 0.1f);
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void Worker::OnReachDroppedItems() {
    if (pickUpDatas.empty()) return;
    const PickUp record = pickUpDatas.front();
    pickUpDatas.erase(pickUpDatas.begin());
    Drop_Resources_Containers* index = Drop_Resources_Containers::Of(world());
    if (record.m_ResourcesDrop && index && index->DeleteDropResource(record.GetDictName())) {
        OnDropItemsPicked(record);
        return;
    }
    // The pickup went meanwhile: nothing to take, on with the queue.
    if (Save_Data* data = WorldData()) data->resources_Drop_Inventory.Picked(record);
    WalkToDropItems();
}

void Worker::OnDropItemsPicked(const PickUp& record) {
    if (Save_Data* data = WorldData()) data->resources_Drop_Inventory.Picked(record);
    Resources_Drop* drop = Resources_Drop::Of(record);  // destroyed at the end of this frame
    const Resources_Drop_Data* kind = drop ? drop->resources_Drop_Data() : nullptr;
    m_PickedSprite = drop && drop->spriteRenderer ? drop->spriteRenderer->sprite : nullptr;
    if (Object_Plate* plate = m_ObjectPlate()) {
        const float s = drop ? drop->plateScale : 1;
        plate->TurnOn(m_PickedSprite, {s, s, s});
    }
    m_ObjectInventory().StoreResource(record.amount, kind ? kind->currency_Type : m_ObjectInventory().currency_Type);
    if (kind) lastDropType = kind->drop_Type;
    if (!m_ObjectInventory().IsInventoryFull()) {
        // Room left and nothing queued: back to the node rather than standing by it with a part
        // load, which would leave a lone worker's node, and so its group's job, unfinished for ever.
        GoOnWithWork();
        return;
    }
    // An explorer's full load is a find: it goes to the museum.
    const Museum_Base* museum = IsExplorerInUse() ? Museum_Base::Of(world()) : nullptr;
    const eng::Vec3 unload = museum ? museum->m_DeliveryPosition() : GetUnloadTransform();
    StopAllWork();
    if (Worker_Command* c = m_ObjectCommand()) c->OrderToMove(unload, [this] { Delivery(); }, 0.1f);
}

eng::Vec3 Worker::GetUnloadTransform() {
    const eng::Vec3 u = King_Unload_Positions::GetUnloadPosition(world(), worker_Group_Type);
    const Game_Settings* s = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameSettings() : nullptr;
    const float dropOff = s ? s->dropOffDistance : 0;
    const eng::Vec3 from = transform().position();
    for (int i = 0; i < 100; ++i) {
        const eng::Vec3 p = eng::Vec3::LerpUnclamped(from, u, static_cast<float>(i) * 0.01f);
        if (eng::Vec3::Distance(p, u) < dropOff) return p;
    }
    // Farther than about 100 drop-off distances, or no drop-off distance: the place itself.
    return u;
}

void Worker::Delivery() {
    const Currency_Type currency = m_ObjectInventory().currency_Type;
    PutLoadDown();
    if (currency == Currency_Type::Collectable || currency == Currency_Type::TreasureHole)
        if (Museum_Base* museum = Museum_Base::Of(world())) museum->RefreshBubble();
    // An explorer belongs to no group: its delivery ends its order, unless it is in the middle
    // of a dungeon, whose own sequence ends it.
    Worker_Explorer* role = !worker_Group && IsExplorerInUse() ? m_WorkerExplorer() : nullptr;
    if (role && !role->m_Dungeon()) {
        role->OnFinishOrder();
        return;
    }
    GoOnWithWork();
}

void Worker::PutLoadDown() { PutLoadOnFloor(lastDropType, worker_Group_Type); }

void Worker::PutLoadOnFloor(Drop_Type pileType, Worker_Group_Type unloadAt) {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayThrowItemToPiles(transform().position());
    if (Object_Plate* plate = m_ObjectPlate()) plate->TurnOff();
    Object_Inventory& load = m_ObjectInventory();
    if (load.currentResources <= 0) return;
    const Currency_Type currency = load.currency_Type;
    const int amount = load.Delivery();
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (Unload_Pop_Up* pop = Unload_Pop_Up::Of(world())) {
        const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
        const Resources_Data* res = db ? db->GetResourcesDataByCurrencyType(currency) : nullptr;
        const int world = h && h->m_Save() ? h->m_Save()->currentWorld : 0;
        eng::SpritePtr icon = res ? this->world().Service<eng::SpriteLibrary>().Find(res->GetIcon(IconWeight::icon, world)) : nullptr;
        pop->ShowWorldPopUp(King_Unload_Positions::GetUnloadPosition(this->world(), unloadAt) + eng::Vec3{0, 0, kPopUpRise},
                            "+" + std::to_string(amount), icon);
    }
    if (Save_Data* data = WorldData()) {
        data->inventory.StoreResources(amount, currency);
        if (int* pile = data->save_Piles.Of(pileType)) ++*pile;
    }
}

void Worker::GoOnWithWork() {
    Worker_Group* group = m_WorkerGroup();
    Worker_Command* c = m_ObjectCommand();
    if (!pickUpDatas.empty()) {
        WalkToDropItems();
    } else if (group && group->StealOtherPickUp(this)) {
        // the mate's pickup is queued and walked to by AddPickUpNode
    } else if (group && group->m_IsJobDone() && !(c && c->IsWorking())) {
        // Pickups of no job (what the time away felled): the group goes home, and a worker still
        // holding some of them puts them down at the King on the way.
        group->CheckIsReadyToOrder(false, false);
    } else if (c) {
        c->RepeatCurrentWork(group && group->orderTerms.isCleaning, false);
    }
}

bool Worker::HandOverPickUp(Worker& mate) {
    const auto free = [](const PickUp& p) { return !p.isUsed; };
    if (std::count_if(pickUpDatas.begin(), pickUpDatas.end(), free) < 2) return false;
    auto it = std::find_if(pickUpDatas.begin(), pickUpDatas.end(), free);
    PickUp record = *it;
    pickUpDatas.erase(it);
    if (Save_Data* data = WorldData())
        for (PickUp& r : data->resources_Drop_Inventory.datas)
            if (r.m_ResourcesDrop == record.m_ResourcesDrop && r.dropPos == record.dropPos) r.m_Worker = &mate;
    mate.AddPickUpNode(record);
    return true;
}

void Worker::StopAllWork() {
    // The pickup routine too: left running, it would send a stopped worker to the drop once it lands.
    StopRoutine(pickUp_);
    StopRoutine(wander_);
    if (Worker_Command* c = m_ObjectCommand()) c->StopAllWork();
    if (Object_Movement* m = m_ObjectMovement()) m->ForceStopMoving();
    m_ObjectState().m_State(Object_State::State::Idle);
    if (Object_Animation* a = m_ObjectAnimation()) a->PlayAnimationByState();
}

void Worker::OnMoveGivenUp() {
    // A walker with no way on ends its walk where it stands: waiting there, or leaving from there.
    if (wanderingWorkerCallback || wanderingWorkerDisappearCallback) {
        ReachTarget();
        return;
    }
    Worker_Command* c = m_ObjectCommand();
    if (!pickUpDatas.empty() && pickUpDatas.front().isUsed && m_ObjectInventory().currentResources == 0 && c &&
        c->m_HeldStandPoint() < 0 && c->m_TargetToMove() == (pickUpDatas.front().m_ResourcesDrop ? &pickUpDatas.front().m_ResourcesDrop->entity() : nullptr)) {
        // The pickup cannot be reached: free its claim for a mate and go on with the queue.
        const PickUp record = pickUpDatas.front();
        pickUpDatas.erase(pickUpDatas.begin());
        if (Save_Data* data = WorldData())
            for (PickUp& r : data->resources_Drop_Inventory.datas)
                if (r.m_ResourcesDrop == record.m_ResourcesDrop && r.dropPos == record.dropPos) r.m_Worker.reset();
        WalkToDropItems();
        return;
    }
    if (c && c->m_TargetResource()) c->OrderFinished(false);
}

}  // namespace game
