#pragma once
// One team of workers of one class. It takes one accepted request at a time: records it, marks
// its targets, spreads its workers over them by path length, spreads idle workers again while
// work is left, and ends the job once every target is finished and everything carried is
// delivered. Then it walks home to its waiting place and, 1 s of game time after the last worker
// arrives, signals that it is ready for the next request.
//   worker_group.cpp         members, queries, taking a request
//   worker_group_job.cpp     a worker's report and the job check
//   worker_group_spread.cpp  spreading the workers over the targets or beasts
//   worker_group_idle.cpp    the waiting place and the ready signal
//   worker_group_stamina.cpp the stamina tiers and spending on accept
//   worker_group_heal.cpp    heal, rest and birth jobs and the temporary groups
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/foundation/stamina_list.h"
#include "game/unit_framework/action_positions.h"
#include "game/unit_framework/base_object.h"
#include "game/units/groups/request.h"
#include "game/world/site_node.h"

namespace game {

class Hunter;
class Worker;
class Work;
class Worker_Group_Work_Holder;
class Worker_Group_Request_Accept_Hover;
class Object_Resources;
class Object_Resources_Group;
class Beast;
struct Temporary_Group;

// Whether taking an order shows the 2 s accept marker over the first worker: one marker a request,
// none for the work that follows on its own (the rest of a split, a load's restore).
enum class Accept_Marker { Shown, Hidden };
// Whether a job's targets are kept in the world's works in progress (a heal job never is).
enum class Work_Record { Saved, HolderOnly };

// The calls marked virtual are the ones tests and benchmarks stand in for, with a group of their
// own that notes or steers the job.
class Worker_Group : public eng::Component, public Holder_Access {
public:
    using Worker_Group_Type = game::Worker_Group_Type;
    using OnReturnIdlePosition = eng::StaticEvent<Worker_Group*>;
    static OnReturnIdlePosition onReturnIdlePostion;  // a group gave its fixed waiting place back
    using OnReadyToOrder = eng::StaticEvent<Worker_Group*, bool>;
    static OnReadyToOrder onReadyToOrder;  // at a fixed place, wants its next request (isForce)

    // What the group asks of its request bubble, which sits above it and hears these.
    eng::Event<> onHideBubble;   // a job, a raid or a mate's help took the group
    eng::Event<> onShowBubble;   // the group is ready: the bubble shows its request
    std::function<bool()> isBubbleShown;  // set by the bubble; no bubble reads as hidden

    static constexpr float kReadyWaitSeconds = 1;     // game time after the last arrival
    static constexpr float kHeldUpgradeRecheckSeconds = 1;  // game time between looks at held plots
    static constexpr float kAcceptMarkerSeconds = 2;  // game time
    static constexpr float kHomeStoppingDistance = 0.1f;
    static constexpr float kHunterFullHeal = 9999;  // a hunter's heal when its hunt ends

    enum class HarvesterRequestState { None = 0, Takedown = 1, CleanStump = 2 };

    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Null;
    // The members in the order they joined.
    std::vector<eng::Ref<Worker>> workers;
    eng::Ref<eng::Entity> toParent;  // where the King puts the members' bodies

    // The job under way, as its workers read it: the order's terms, taken whole.
    Order_Terms orderTerms;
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
    // The site the group is to build (set through SetBuildTarget, which flags the site) and the
    // building it upgrades.
    eng::Ref<Site_Node> buildTarget;
    eng::Ref<Site_Node> upgradeTarget;
    // The fixed waiting place held, or none.
    eng::Ref<Action_Positions> king_Idle_Positions;

    // Members split off into temporary groups (hurt, tired or pregnant ones).
    std::vector<eng::Ref<Worker>> workersTemporary;
    // For a Hunter group, the fighting part of every member, in step with workers and
    // workersTemporary (a hunter part is in exactly one of the two); empty for the other classes.
    std::vector<eng::Ref<Hunter>> hunters;
    std::vector<eng::Ref<Hunter>> huntersTemporary;
    // A temporary group's own record; the temporary groups a main group split off and has not
    // merged back yet (each shared with its worker's Worker_Temporary_Group).
    std::shared_ptr<Temporary_Group> temporary_Group;
    std::vector<std::shared_ptr<Temporary_Group>> temporary_Groups;
    int resourcesToFinished = 0;

    void OnCreate() override;
    void OnDestroy() override;

    // A worker's group is the group object it lives under.
    static Worker_Group* Of(Base_Object& w) { return w.entity().GetComponentInParent<Worker_Group>(); }

    // --- raids (worker_group_raid.cpp) ---
    // Hides the group's request bubble (a raid begins).
    void HideRequestBubble();
    // The raider is gone: the raided group hides its bars and, with its job over, asks again.
    void Aggressive_Beast_Controller_onBeastGone();

    // --- members (the King) ---
    Worker* m_FirstWorkers() const { return workers.empty() ? nullptr : workers.front().get(); }
    int WorkerCount() const { return static_cast<int>(workers.size()); }
    Worker_Group_Type m_WorkerGroupType() const { return worker_Group_Type; }
    void AddWorkerToGroup(Worker& worker);
    // The members become list (a temporary group takes its workers so).
    void SetWorkers(std::vector<eng::Ref<Worker>> list);
    const std::vector<eng::Ref<Hunter>>& m_Hunters() const { return hunters; }
    const std::vector<eng::Ref<Hunter>>& m_HuntersTemporary() const { return huntersTemporary; }
    // The fighting parts of the members now in the group: what a hunt is measured for.
    int HunterCount() const { return static_cast<int>(hunters.size()); }
    // The fighting part of w when this is a Hunter group, else null.
    Hunter* HunterPartOf(const Worker& w) const;
    bool m_IsFull() const;
    Worker* WorkerAt(std::size_t i) const { return i < workers.size() ? workers[i].get() : nullptr; }
    int GetMyWorkerIndex(const Base_Object* w) const;
    std::vector<std::string> GetAllSkinColor() const;

    // --- queries ---
    virtual bool IsCurrentWorkNotFinished() const;
    // A heal, rest or birth job is under way (the raids leave such a group alone).
    bool IsCurrentBirthingOrHealing() const;
    // The house the group's birth job is at (its first target while birthing), else null.
    const Object_Resources* m_BirthingHouse() const;
    bool IsAnyWorkerHurt() const;
    bool IsAllWorkersIdle() const;
    // Every member's figure is hidden inside a house.
    bool IsAllWorkersReachLargeHouse() const;
    virtual bool IsAllWorkerWanderAroundMap() const;
    int GetHurtCount() const;
    int m_ResourcesToFinished();
    // The work record's flag: true while the group has no job.
    virtual bool m_IsJobDone() const;
    // The holder has no target and no beast left marked.
    bool IsHolderEmpty() const;
    // The key of the current work in the world's works in progress; empty without one.
    virtual std::string m_WorkUID() const;
    // Whether a worker may lie down at the waiting place: nothing of the job is left.
    int GetCurrentWorkCount() const;
    Work* m_Work() const { return work.get(); }
    Worker_Group_Work_Holder* m_WorkerGroupWorkHolder() const { return worker_Group_Work_Holder.get(); }
    Worker_Group_Request_Accept_Hover* m_WorkerGroupRequestAcceptHover() const { return accept_Hover.get(); }
    // Hides the group's request bubble (a hunter of it went to help a mate).
    void TurnOffHover() { onHideBubble.Invoke(); }
    // The site to build becomes site (or none): the old one is no longer flagged as taken.
    void SetBuildTarget(Site_Node* site);

    // --- actions on every member ---
    void WakeUpAllWorker();
    void ClearWorkersJobs();
    void StopWanderIdle();

    // --- taking work (the King's order routing) ---
    // An accepted order of kind: the work on its targets, a hunt on its beasts, a heal or a birth
    // on its houses.
    void TakeOrder(Order order, Order_Kind kind, Accept_Marker marker);
    // The order's targets become the group's list, sorted in place, with the order's terms.
    virtual void AddQueueList(Order order, Accept_Marker marker);
    virtual void AddQueueListHunt(Beast_List beasts, Accept_Marker marker);
    // Marks the job's targets (nearest the world origin first) and beasts under terms, and records
    // the job for workerUID unless it is the holder's only.
    void MarkResources(const std::string& workerUID, const Order_Terms& terms, Work_Record record);

    // --- a worker's report and the job check ---
    // A worker's order on a node is over; the group decides what it does next.
    virtual bool IsJobDone(Worker* worker, bool isUseFarmGroupTier);
    void OnWorkersJobDone();
    // The job check at once (after a heal round).
    void ForceRunOnWorkersJobDone() { OnWorkersJobDone(); }
    struct Work_End {
        bool isForceDelete = false;  // ended before its work was finished
        bool isFromDead = false;
        bool isFromAutomaticAfterCleanStump = false;  // the group is not asked to order again
    };
    void ClearWork(Work_End end);
    // A pickup a mate has queued and not begun, moved to thief's queue; false when none.
    bool StealOtherPickUp(Worker* thief);

    // --- spreading ---
    void RunFromWorkHolder(bool isOnlyIdleWorker, bool isFromNewWorker);
    void RunFromWorkHolder(Worker& w);
    void AssignEqualWork(Resource_List& targets, const std::vector<Worker*>& list, int farmGroupTier, bool isForce);
    void AssignEqualBeast(Beast_List& beasts, const std::vector<Worker*>& list, bool isForce);
    bool IsAlreadyDone(const Object_Resources& resource) const;
    Object_Resources* GetNearestWork(const Resource_List& list, eng::Vec3 pos, bool isCheckAlreadyDone) const;
    Beast* GetNearestBeast(const Beast_List& list, eng::Vec3 pos) const;
    // A newcomer joins: sent to the running job, or home when there is none.
    void AssignIdleWorkerToHelpOther(Worker* newWorker);
    void WorkOnFarmSameTier(Worker& worker, Object_Resources_Group& group);

    // --- stamina (worker_group_stamina.cpp) ---
    // The two tiers from the current fill, then every worker's tiredness from the new tier.
    void RefreshStaminaData();
    // One request's stamina spent after an accept; nothing for a birth, heal or rest, the
    // explorer or a resting group.
    void ShowWorkersStamina();
    // Every member's body tint: hurt, tired (the group's tier asks for it) or its own colour.
    void RefreshWorkerColor();
    // Every member's looks: the pregnancy marker (never shown) and a hurt record's red.
    void RefreshWorkerStatus();

    // --- heal, rest and birth jobs and the temporary groups (worker_group_heal.cpp) ---
    static constexpr const char* kTemporaryGroupPrefix = "Temporary Group for ";
    static constexpr float kLoadRushSpeed = 9999;  // a worker restored hurt reaches its place at once
    static constexpr float kLoadRushSeconds = 1;
    // A heal or rest job on the houses; with none, nothing is assigned.
    virtual void AddQueueListHealing(Worker_Group_Type type, Resource_List houses, Accept_Marker marker);
    virtual void AddQueueListPregnant(Worker_Group_Type type, Resource_List houses, Accept_Marker marker);
    // A rest: every worker in a temporary group of its own, sent to the houses.
    virtual void SeperateRestWorker(Resource_List houses);
    // Hurt workers (at load: hurt or still tired by their records) split off into temporary
    // groups of their own, sent to the houses or to wait for one.
    virtual void SeperateWorker(bool isFromInitialize);
    void DeleteTemporaryGroup(Temporary_Group& tg);
    // On the main group: tg's worker w was healed; tg merges back and w rejoins the work.
    void TransferTemporaryGroupBack(Temporary_Group& tg, Worker& w);
    // After a load: a group that rested while the game was closed starts rested.
    void ReplenishHealthyFromOfflineTimePass();
    // Shares the eligible workers of list (hurt or tired, not in a line yet, no stay running) out
    // over the houses' lines; whoever no line takes waits for a house.
    void AssignEqualWorkHealing(Resource_List& houses, const std::vector<Worker*>& list);
    // Births never occur in this game: a birth job ends at once (see the .cpp).
    void AssignEqualWorkPregnant(Resource_List& houses, const std::vector<Worker*>& list);

    // --- waiting place and ready signal ---
    // The place the group waits at now: its fixed place, or its queue or temporary place.
    Action_Positions* m_KingIdlePositions();
    void m_KingIdlePositions(Action_Positions* places) { king_Idle_Positions = places; }
    Action_Positions* m_FixedIdlePositions() const { return king_Idle_Positions.get(); }
    virtual void CheckIsReadyToOrder(bool isForce, bool isFromTempIdlePositionFill);
    // A worker finished an order it was given away from the group's work (the way home).
    void OnReachIdlePosition();
    void ReturnIdlePosition();
    void RequestForNormalIdlePosition();
    void GoOutToTemporaryIdlePosition();
    bool IsReadyWaitRunning() const { return readyWait_.IsRunning(); }

    // --- a job of its own (worker_group_own_job.cpp) ---
    // Its request bubble shows.
    bool IsRequestBubbleShown() const { return isBubbleShown && isBubbleShown(); }
    // A job of the group's own that came with no request (a bed upgrade): a fresh, empty work
    // record that is not done, so the group counts as busy; and the record's flag at its end.
    void NewEmptyWork();
    void SetJobDone(bool isJobDone);

private:
    std::vector<Worker*> Members() const;
    // Orders w to a slot of the current waiting place; where the place has no free slot, w stays
    // where it is and counts as arrived at once.
    void OrderHome(Worker& w, bool withArrival);
    void OrderOnto(Worker& w, Object_Resources& target);
    void OrderOnto(Worker& w, Beast& beast);
    // Ends the job; force ends it with targets unfinished.
    void FinishJob(bool force);
    // A group with nobody to do the job lets it go at once instead of holding it for ever.
    void DropJobWithoutWorkers();
    bool IsBlockedFromQueue() const;
    // Steps 1 to 3 of taking a heal, rest or birth job: the flags, the record and the houses marked.
    void TakeHouseJob(Worker_Group_Type type, Resource_List houses);
    // w into a new temporary group of its own: the group object, the records, the lists.
    Worker_Group& SplitOff(Worker& w, const std::string& name);
    Worker_Group& NewGroupObject();
    // The nearest houses for up to count workers, at load.
    Resource_List HousesForLoad(int count) const;
    // A main group's heal or rest job ended: its stamina is full again.
    void RestAfterJob();
    eng::Routine ReadyWait();
    // The upgrade's farm plots are held by farmers: the builders wait at home, the job open.
    bool IsUpgradeOnHold() const;
    eng::Routine HeldUpgradeWait();

    eng::Ref<Work> work;
    eng::Ref<Worker_Group_Work_Holder> worker_Group_Work_Holder;
    eng::Ref<Worker_Group_Request_Accept_Hover> accept_Hover;
    eng::RoutineHandle readyWait_;
    eng::RoutineHandle heldUpgradeWait_;
};

}  // namespace game
