#pragma once
// The least of the worker groups and the King that the building-site code and the workers read:
// a group with its first worker, its marked build-order step, the kind of job it is on and the
// calls a worker makes on it; and the bed-upgrade count of a house. Their owners replace these when they are built.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/world_map_records.h"
#include "game/units/framework/base_object.h"
#include "game/world/site_node.h"

namespace game {

class Action_Positions;

class Worker_Group : public eng::Component {
public:
    using OnReturnIdlePosition = eng::StaticEvent<Worker_Group*>;
    static OnReturnIdlePosition onReturnIdlePostion;  // a group gave its waiting place back

    eng::Ref<Base_Object> firstWorker;
    int buildIndex = -1;  // the build-order step the group's current build request marked
    eng::Ref<Site_Node> buildTarget;

    // The job under way, as its workers read it.
    bool isCleaning = false;   // clearing stumps, the group's and its work holder's flag
    bool isUpgrading = false;  // raising a building's tier
    int upgradeToTier = 0;
    bool isHealing = false;
    bool isHealingStamina = false;
    const Stamina_List::Data* staminaDataPreviously = nullptr;
    // Where it waits for its next request: a fixed place, a queue place or a temporary one.
    eng::Ref<Action_Positions> king_Idle_Positions;
    bool isJobDone = true;

    Base_Object* m_FirstWorkers() const { return firstWorker.get(); }
    // A worker's order on a node is over; the group decides what it does next.
    virtual void IsJobDone(Base_Object* worker, bool isUseFarmGroupTier) {}
    // A pickup a mate has queued and not begun, moved to thief's queue; false when none.
    virtual bool StealOtherPickUp(Base_Object* thief) { return false; }
    // What the waiting places ask of a group.
    Action_Positions* m_KingIdlePositions() const { return king_Idle_Positions.get(); }
    virtual bool IsCurrentWorkNotFinished() const { return false; }
    virtual int WorkerCount() const { return 1; }
    virtual bool IsAllWorkerWanderAroundMap() const { return false; }
    virtual void StopWanderIdle() {}
    virtual void CheckIsReadyToOrder(bool isForce, bool isFromTempIdlePositionFill) {}
    // A worker's group is the group object it lives under.
    static Worker_Group* Of(Base_Object& w) { return w.entity().GetComponentInParent<Worker_Group>(); }
};

// The King's groups and temporary groups, as the waiting places read them.
struct King_Groups {
    static eng::Static<std::vector<eng::Ref<Worker_Group>>> worker_Groups;
    static eng::Static<std::vector<eng::Ref<Worker_Group>>> temporary_Groups;
};

class House_Healing_Upgrade : public eng::Component, public Holder_Access {
public:
    eng::Ref<Site_Node> house;
    // The house row's upgradeCount; 0 without a row.
    int GetUpgradeCount();
};

}  // namespace game
