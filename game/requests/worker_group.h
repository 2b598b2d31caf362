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
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/worker_group_base.h"

namespace game {

class Hunter;
class Worker;
class Work;
class Worker_Group_Work_Holder;
class Worker_Group_Request_Accept_Hover;
class Worker_Group_Hover;
class Object_Resources_Group;

class Worker_Group : public Worker_Group_Base, public Holder_Access {
public:
    using Worker_Group_Type = game::Worker_Group_Type;
    static constexpr float kReadyWaitSeconds = 1;     // game time after the last arrival
    static constexpr float kAcceptMarkerSeconds = 2;  // game time
    static constexpr float kHomeStoppingDistance = 0.1f;
    static constexpr float kHunterFullHeal = 9999;  // a hunter's heal when its hunt ends

    // Members split off into temporary groups (hurt, tired or pregnant ones).
    std::vector<eng::Ref<Base_Object>> workersTemporary;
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

    // --- raids (worker_group_raid.cpp) ---
    void HideRequestBubble() override;
    // The raider is gone: the raided group hides its bars and, with its job over, asks again.
    void Aggressive_Beast_Controller_onBeastGone();

    // --- members ---
    void AddWorkerToGroup(Base_Object& worker) override;
    void SetWorkers(std::vector<eng::Ref<Base_Object>> list) override;
    const std::vector<eng::Ref<Hunter>>& m_Hunters() const { return hunters; }
    const std::vector<eng::Ref<Hunter>>& m_HuntersTemporary() const { return huntersTemporary; }
    int HunterCount() const override { return static_cast<int>(hunters.size()); }
    // The fighting part of w when this is a Hunter group, else null.
    Hunter* HunterPartOf(const Base_Object& w) const;
    bool m_IsFull() const override;
    Worker* WorkerAt(std::size_t i) const;
    int GetMyWorkerIndex(const Base_Object* w) const;
    std::vector<std::string> GetAllSkinColor() const override;

    // --- queries ---
    bool IsCurrentWorkNotFinished() const override;
    bool IsCurrentBirthingOrHealing() const override;
    const Object_Resources* m_BirthingHouse() const override;
    bool IsAnyWorkerHurt() const override;
    bool IsAllWorkersIdle() const;
    bool IsAllWorkerWanderAroundMap() const override;
    int GetHurtCount() const;
    int m_ResourcesToFinished();
    bool m_IsJobDone() const override;
    bool IsHolderEmpty() const override;
    std::string m_WorkUID() const override;
    int GetCurrentWorkCount() const override;
    Work* m_Work() const { return work.get(); }
    Worker_Group_Work_Holder* m_WorkerGroupWorkHolder() const { return worker_Group_Work_Holder.get(); }
    Worker_Group_Request_Accept_Hover* m_WorkerGroupRequestAcceptHover() const { return accept_Hover.get(); }
    Worker_Group_Hover* m_worker_Group_Hover() const { return worker_Group_Hover.get(); }
    void TurnOffHover() override;

    // --- actions on every member ---
    void WakeUpAllWorker();
    void ClearWorkersJobs();
    void StopWanderIdle() override;

    // --- taking work ---
    void AddQueueList(Order order, bool isNotShowAcceptedHover) override;
    void AddQueueList(Worker_Group_Type type, Beast_List beasts, bool isNotShowAcceptedHover) override;
    void MarkResources(const std::string& workerUID, bool isMark, bool isUpgrading, bool isCleaning, int upgradeToTier,
                       int farmTier, bool isNotSave);

    // --- a worker's report and the job check ---
    bool IsJobDone(Base_Object* worker, bool isUseFarmGroupTier) override;
    void OnWorkersJobDone();
    void ForceRunOnWorkersJobDone() override { OnWorkersJobDone(); }
    void ClearWork(bool isForceDelete, bool isFromDead, bool isFromAutomaticAfterCleanStump);
    bool StealOtherPickUp(Base_Object* thief) override;

    // --- spreading ---
    void RunFromWorkHolder(bool isOnlyIdleWorker, bool isFromNewWorker);
    void RunFromWorkHolder(Worker& w);
    void AssignEqualWork(Resource_List& targets, const std::vector<Worker*>& list, int farmGroupTier, bool isForce);
    void AssignEqualBeast(Beast_List& beasts, const std::vector<Worker*>& list, bool isForce);
    bool IsAlreadyDone(const Object_Resources& resource) const;
    Object_Resources* GetNearestWork(const Resource_List& list, eng::Vec3 pos, bool isCheckAlreadyDone) const;
    Beast* GetNearestBeast(const Beast_List& list, eng::Vec3 pos) const;
    void AssignIdleWorkerToHelpOther(Base_Object* newWorker) override;
    void WorkOnFarmSameTier(Worker& worker, Object_Resources_Group& group);

    // --- stamina (worker_group_stamina.cpp) ---
    // The two tiers from the current fill, then every worker's tiredness from the new tier.
    void RefreshStaminaData() override;
    // One request's stamina spent after an accept; nothing for a birth, heal or rest, the
    // explorer or a resting group.
    void ShowWorkersStamina();
    // Every member's body tint: hurt, tired (the group's tier asks for it) or its own colour.
    void RefreshWorkerColor() override;

    // --- heal, rest and birth jobs and the temporary groups (worker_group_heal.cpp) ---
    static constexpr const char* kTemporaryGroupPrefix = "Temporary Group for ";
    static constexpr float kLoadRushSpeed = 9999;  // a worker restored hurt reaches its place at once
    static constexpr float kLoadRushSeconds = 1;
    void AddQueueListHealing(Worker_Group_Type type, Resource_List houses, bool isNotShowAcceptedHover) override;
    void AddQueueListPregnant(Worker_Group_Type type, Resource_List houses, bool isNotShowAcceptedHover) override;
    void SeperateRestWorker(Resource_List houses) override;
    void SeperateWorker(bool isFromInitialize) override;
    void DeleteTemporaryGroup(Temporary_Group& tg);
    void TransferTemporaryGroupBack(Temporary_Group& tg, Base_Object& w) override;
    void ReplenishHealthyFromOfflineTimePass() override;
    // Shares the eligible workers of list (hurt or tired, not in a line yet, no stay running) out
    // over the houses' lines; whoever no line takes waits for a house.
    void AssignEqualWorkHealing(Resource_List& houses, const std::vector<Worker*>& list);
    // Births never occur in this game: a birth job ends at once (see the .cpp).
    void AssignEqualWorkPregnant(Resource_List& houses, const std::vector<Worker*>& list);

    // --- waiting place and ready signal ---
    Action_Positions* m_KingIdlePositions() override;
    void CheckIsReadyToOrder(bool isForce, bool isFromTempIdlePositionFill) override;
    void OnReachIdlePosition() override;
    void ReturnIdlePosition() override;
    void RequestForNormalIdlePosition() override;
    void GoOutToTemporaryIdlePosition();
    bool IsReadyWaitRunning() const { return readyWait_.IsRunning(); }

    // --- a job of its own (worker_group_own_job.cpp) ---
    bool IsRequestBubbleShown() const override;
    void NewEmptyWork() override;
    void SetJobDone(bool isJobDone) override;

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

    eng::Ref<Work> work;
    eng::Ref<Worker_Group_Work_Holder> worker_Group_Work_Holder;
    eng::Ref<Worker_Group_Request_Accept_Hover> accept_Hover;
    eng::Ref<Worker_Group_Hover> worker_Group_Hover;
    eng::RoutineHandle readyWait_;
};

}  // namespace game
