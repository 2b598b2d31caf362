#pragma once
// What the map, the workers, the waiting places and the King see of a worker group: its members,
// the job under way as its workers read it, its waiting place, and every call they make on it.
// The group itself (its work record, spreading, waiting and ready signal) sits above the units and
// derives this; the King's roster holds groups as this base. The plain base answers as a group
// with no job would, so a test or a benchmark can stand one up with the few calls it needs.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/shared_types.h"
#include "game/foundation/stamina_list.h"
#include "game/units/framework/action_positions.h"
#include "game/units/framework/base_object.h"
#include "game/world/request.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources;
class Beast;
struct Temporary_Group;

class Worker_Group_Base : public eng::Component {
public:
    using OnReturnIdlePosition = eng::StaticEvent<Worker_Group_Base*>;
    static OnReturnIdlePosition onReturnIdlePostion;  // a group gave its fixed waiting place back
    using OnReadyToOrder = eng::StaticEvent<Worker_Group_Base*, bool>;
    static OnReadyToOrder onReadyToOrder;  // at a fixed place, wants its next request (isForce)

    enum class HarvesterRequestState { None = 0, Takedown = 1, CleanStump = 2 };

    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Null;
    // The members in the order they joined; every one is a worker.
    std::vector<eng::Ref<Base_Object>> workers;
    eng::Ref<eng::Entity> toParent;  // where the King puts the members' bodies

    // The job under way, as its workers read it.
    bool isCleaning = false;   // clearing stumps
    bool isUpgrading = false;  // raising a building's tier
    int upgradeToTier = -1;    // the tier aimed at, -1 for none
    int farmTier = -1;
    bool isHealing = false;
    bool isHealingStamina = false;
    const Stamina_List::Data* staminaData = nullptr;
    const Stamina_List::Data* staminaDataPreviously = nullptr;
    // A clearing that must come before the work the player asked for: the order as accepted; once
    // the stumps it names are clean, the group takes its resAfterClean as a new job.
    Order complicateWorkData;
    HarvesterRequestState harvesterRequestState = HarvesterRequestState::None;

    // Set by the King, the panel and the raid.
    bool isTemporaryGroup = false;
    bool isUsingRequestPanel = false;
    bool isCurrentlyRaidByAggressiveBeast = false;
    bool isAlreadyUsingLargeHouse = false;  // a birth at a large house began for this group
    int buildIndex = -1;  // the build-order step the group's current build request marked
    eng::Ref<Site_Node> buildTarget;
    eng::Ref<Site_Node> upgradeTarget;
    // The fixed waiting place held, or none.
    eng::Ref<Action_Positions> king_Idle_Positions;

    Base_Object* m_FirstWorkers() const { return workers.empty() ? nullptr : workers.front().get(); }
    int WorkerCount() const { return static_cast<int>(workers.size()); }
    Worker_Group_Type m_WorkerGroupType() const { return worker_Group_Type; }

    // --- members (the King) ---
    virtual void AddWorkerToGroup(Base_Object& worker) { workers.emplace_back(&worker); }
    // The members become list (a temporary group takes its workers so).
    virtual void SetWorkers(std::vector<eng::Ref<Base_Object>> list) { workers = std::move(list); }
    // The fighting parts of the members now in the group: what a hunt is measured for.
    virtual int HunterCount() const { return 0; }
    virtual bool m_IsFull() const { return false; }
    virtual bool IsAnyWorkerHurt() const { return false; }
    virtual std::vector<std::string> GetAllSkinColor() const { return {}; }
    virtual void RefreshWorkerColor() {}
    virtual void RefreshStaminaData() {}

    // --- taking work (the King's order routing) ---
    // The order's targets become the group's list, sorted in place, with its flags and tiers.
    virtual void AddQueueList(Order order, bool isNotShowAcceptedHover) {}
    virtual void AddQueueList(Worker_Group_Type type, Beast_List beasts, bool isNotShowAcceptedHover) {}
    // A newcomer joins: sent to the running job, or home when there is none.
    virtual void AssignIdleWorkerToHelpOther(Base_Object* newWorker) {}
    // The work record's flag: true while the group has no job.
    virtual bool m_IsJobDone() const { return true; }
    // The holder has no target and no beast left marked.
    virtual bool IsHolderEmpty() const { return true; }
    // The key of the current work in the world's works in progress; empty without one.
    virtual std::string m_WorkUID() const { return {}; }

    // --- what a worker calls ---
    // A worker's order on a node is over; the group decides what it does next.
    virtual bool IsJobDone(Base_Object* worker, bool isUseFarmGroupTier) { return true; }
    // A pickup a mate has queued and not begun, moved to thief's queue; false when none.
    virtual bool StealOtherPickUp(Base_Object* thief) { return false; }
    // A worker finished an order it was given away from the group's work (the way home).
    virtual void OnReachIdlePosition() {}
    // Whether a worker may lie down at the waiting place: nothing of the job is left.
    virtual int GetCurrentWorkCount() const { return 0; }

    // --- waiting places ---
    // The place the group waits at now: its fixed place, or its queue or temporary place.
    virtual Action_Positions* m_KingIdlePositions() { return king_Idle_Positions.get(); }
    void m_KingIdlePositions(Action_Positions* places) { king_Idle_Positions = places; }
    Action_Positions* m_FixedIdlePositions() const { return king_Idle_Positions.get(); }
    virtual bool IsCurrentWorkNotFinished() const { return false; }
    // A heal, rest or birth job is under way (the raids leave such a group alone).
    virtual bool IsCurrentBirthingOrHealing() const { return false; }
    // Hides the group's request bubble (a raid begins).
    virtual void HideRequestBubble() {}
    virtual bool IsAllWorkerWanderAroundMap() const { return false; }
    virtual void StopWanderIdle() {}
    virtual void CheckIsReadyToOrder(bool isForce, bool isFromTempIdlePositionFill) {}
    virtual void RequestForNormalIdlePosition() {}
    virtual void ReturnIdlePosition() {}
    // Its request bubble shows.
    virtual bool IsRequestBubbleShown() const { return false; }
    // A job of the group's own that came with no request (a bed upgrade): a fresh, empty work
    // record that is not done, so the group counts as busy; and the record's flag at its end.
    virtual void NewEmptyWork() {}
    virtual void SetJobDone(bool isJobDone) {}
    // Hides the group's request bubble (a hunter of it went to help a mate).
    virtual void TurnOffHover() {}
    // The house the group's birth job is at (its first target while birthing), else null.
    virtual const Object_Resources* m_BirthingHouse() const { return nullptr; }

    // --- heal, rest and birth jobs and the temporary groups ---
    // Hurt workers (at load: hurt or still tired by their records) split off into temporary
    // groups of their own, sent to the houses or to wait for one.
    virtual void SeperateWorker(bool isFromInitialize) {}
    // A heal or rest job on the houses; with none, nothing is assigned.
    virtual void AddQueueListHealing(Worker_Group_Type type, Resource_List houses, bool isNotShowAcceptedHover) {}
    virtual void AddQueueListPregnant(Worker_Group_Type type, Resource_List houses, bool isNotShowAcceptedHover) {}
    // A rest: every worker in a temporary group of its own, sent to the houses.
    virtual void SeperateRestWorker(Resource_List houses) {}
    // On the main group: tg's worker w was healed; tg merges back and w rejoins the work.
    virtual void TransferTemporaryGroupBack(Temporary_Group& tg, Base_Object& w) {}
    // The job check at once (after a heal round).
    virtual void ForceRunOnWorkersJobDone() {}
    // After a load: a group that rested while the game was closed starts rested.
    virtual void ReplenishHealthyFromOfflineTimePass() {}

    // A worker's group is the group object it lives under.
    static Worker_Group_Base* Of(Base_Object& w) { return w.entity().GetComponentInParent<Worker_Group_Base>(); }
};

// The King's groups and the temporary groups split off them, as the waiting places and the
// map read them. The King's roster is this list.
struct King_Groups {
    static eng::Static<std::vector<eng::Ref<Worker_Group_Base>>> worker_Groups;
    static eng::Static<std::vector<eng::Ref<Worker_Group_Base>>> temporary_Groups;
    // Whether some group of the King is to build node.
    static bool IsBuildTarget(const Site_Node& node);
};

}  // namespace game
