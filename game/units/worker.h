#pragma once
// A villager on the map: a group's miner, woodcutter, harvester, builder, farmer or hunter, the
// explorer, a newcomer or a visitor. It picks up what the nodes it strikes drop, carries a full
// load to the King's unload place for its class and puts it on the floor there, and reveals the
// fog round itself once a second of game time.
//   worker.cpp        set-up, class numbers, the one-second step, queries
//   worker_carry.cpp  claiming, picking up, the unload point and the delivery
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/design_items.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/world_map_records.h"
#include "game/units/framework/base_object.h"
#include "game/world/worker_group_base.h"

namespace game {

class Worker_Command;
class Worker_Hurt;
class Worker_Explorer;
class Worker_Temporary_Group;
class Object_Resources;
class Fog_Of_War_Revealer;
class Fog_Of_War_Temporary_Revealer_Container;
struct Save_Data;

class Worker : public Base_Object {
public:
    using PickUp = Resources_Drop_Inventory::Data;

    static constexpr float kFogRevealRadius = 2;
    static constexpr std::uint32_t kFogLayerMask = 1u << 9;
    static constexpr float kPopUpRise = 3.5f;  // along z, over the unload place

    float timer = 1;
    Save_Workers::Data saveData;  // a blank record until the King registers the worker
    const Worker_Data* worker_Data = nullptr;
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Null;
    eng::Ref<Worker_Group_Base> worker_Group;
    bool isFemale = false;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::SpriteRenderer> spriteRendererShadow;
    std::string colorCode;
    std::vector<PickUp> pickUpDatas;  // claimed, not yet collected, in claim order
    eng::SpritePtr m_PickedSprite;
    Drop_Type lastDropType = Drop_Type::wood;
    bool isWanderingWorker = false;
    bool isSleep = true;
    eng::Ref<Fog_Of_War_Revealer> fog_Of_War_Revealer;

    void OnCreate() override;
    void OnUpdate() override;

    void Initialize(const Worker_Data* data, Worker_Group_Type type, float moveSpeed, Worker_Group_Base* group, bool female);

    // --- class numbers, read from the settings when asked ---
    float m_Damage();
    float m_ActionSpeed();
    float m_ActionSpeedWithoutStaminaPenalty();
    int CarryCapacity();

    // --- queries ---
    bool IsOrderFinished();
    bool IsOrderFinishedWithoutMoveCheck();
    bool m_IsHurt();
    bool IsExplorerInUse();
    // The group it works for now: while knocked out and parked in a temporary group, that one.
    Worker_Group_Base* m_WorkerGroup();
    void m_WorkerGroup(Worker_Group_Base* g) { worker_Group = g; }
    Worker_Group_Base* m_NormalWorkerGroup() const { return worker_Group.get(); }
    bool IsTemporaryGroupUsing();
    Worker_Temporary_Group* m_WorkerTemporaryGroup();
    Worker_Group_Type m_WorkerGroupType() const { return worker_Group_Type; }
    const Worker_Data* m_WorkerData() const { return worker_Data; }
    Save_Workers::Data& m_SaveData() { return saveData; }
    bool m_IsFemale() const { return isFemale; }
    const std::vector<PickUp>& m_PickUpDatas() const { return pickUpDatas; }
    Worker_Command* m_ObjectCommand();
    Worker_Hurt* m_WorkerHurt();
    Worker_Explorer* m_WorkerExplorer();
    Fog_Of_War_Temporary_Revealer_Container* m_FogOfWarTemporaryRevealerContainer();

    // --- carrying and delivery ---
    void AddPickUpNode(const PickUp& record);
    void WalkToDropItems();
    void OnReachDroppedItems();
    void OnDropItemsPicked(const PickUp& record);
    // Where the load goes down: on the worker's line to its class's unload place, just inside
    // the drop-off distance of it.
    eng::Vec3 GetUnloadTransform();
    void Delivery();
    // Moves this worker's first queued pickup not yet begun to mate, when it holds two or more
    // such; the claim in the world's record moves with it.
    bool HandOverPickUp(Worker& mate);
    // Stops the action and the walk; idle.
    void StopAllWork();
    // A move that found no path: an order on a node ends, a pickup that cannot be reached is
    // left for others.
    void OnMoveGivenUp();
    // Stops and carries what it holds to the unload point.
    void ReDelivery();
    // Takes over a mate's queued pickup; with none, home to the group's waiting place when asked.
    void TryToStealOtherPickUpWork(bool isReturnToIdlePositionIfFailedToSteal);

    // --- resting at the waiting place (worker_rest.cpp) ---
    // Nothing of its group's job is left, and nothing else keeps it up.
    bool m_IsSleepable();
    // At a temporary place (not a queue place) a sleepable worker lies down.
    void OnMoved();
    // Its group hands back its fixed place and the worker walks to the temporary one to lie down.
    void GoToSleep();
    void StopIdleWandering() {}  // the emoji bubble comes with the visitors

private:
    void RevealFogAround();
    void ClaimDrops(std::vector<PickUp*> records);
    eng::Routine PickUpRoutine();
    Save_Data* WorldData();

    eng::RoutineHandle pickUp_;
    eng::Ref<Worker_Command> worker_Command;
    eng::Ref<Worker_Hurt> worker_Hurt;
    eng::Ref<Worker_Explorer> worker_Explorer;
    eng::Ref<Worker_Temporary_Group> worker_Temporary_Group;
    std::vector<eng::Collider*> fogHits_;  // reused by every reveal
};

}  // namespace game
