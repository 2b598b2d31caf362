#pragma once
// The work that groups had under way, for the catch-up of time away: one second away is one
// point of damage, spent on the targets of a work in order until the seconds run out.
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/shared_types.h"

namespace game {

class ReLogin_ReOrder;
struct Save;

class Save_Work_Lists {
public:
    struct WorkData {
        struct ResourceData {
            std::string uid;
            int rewardAmount = 0;  // pickups it still holds
            bool isUpgrading = false;
            bool isCleaning = false;
            float maxHP = 0;
            float maxCleaningHP = 0;
            template <class V> void visit(V& v) {
                v("uid", uid);
                v("rewardAmount", rewardAmount);
                v("isUpgrading", isUpgrading);
                v("isCleaning", isCleaning);
                v("maxHP", maxHP);
                v("maxCleaningHP", maxCleaningHP);
            }
        };

        std::string uid;        // the work's uid; a complicate work's ends in "_C"
        std::string workerUID;  // empty when no worker took it
        Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;
        std::vector<ResourceData> resourceDatas;
        template <class V> void visit(V& v) {
            v("uid", uid);
            v("workerUID", workerUID);
            v("worker_Group_Type", worker_Group_Type);
            v("resourceDatas", resourceDatas);
        }
    };

    std::vector<WorkData> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // Appends the record unless one with its uid exists (the group's and the King's overloads,
    // which build the rows from live nodes and beasts, come with those classes).
    bool AddWorkRecord(WorkData record);
    void DelWork(const std::string& workUID);
    WorkData* Find(const std::string& workUID);

    // reorder: the world's re-login order, told which nodes a cold start's workers had (may be null).
    void TimePass(float second, Save* save, const std::function<void()>& callback, ReLogin_ReOrder* reorder,
                  bool isCheat = false, bool isFromFocus = false);

private:
    void CatchUpRecord(const WorkData& record, float second, Save& save, bool isCheat, ReLogin_ReOrder* reorder);
};

}  // namespace game
