#pragma once
// A world's roster of hired workers ("WORKER_" and a number), with hurt, healing and farm state.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/static_registry.h"
#include "game/foundation/shared_types.h"

namespace game {

class Save_Workers {
public:
    struct Data {
        std::string uid;
        std::string workerGroupName;
        Worker_Group_Type worker_Group_Type = Worker_Group_Type::Miner;
        bool isHurt = false;
        bool isTire = false;
        float healTimer = 0;
        bool isOrderToHeal = false;
        bool isPregnant = false;
        bool isFemale = false;
        bool isIAPBought = false;
        std::string farmUID;
        int farmTier = 0;
        bool isExtra = false;      // not counted in the worker count
        // The miner feature's gift: no hire, so it takes no row of the newcomer table.
        bool isFreeMiner = false;
        std::string colorCode;     // hex without "#"
        // What the worker carried when the game was saved; older saves have none.
        int carriedAmount = 0;
        Currency_Type carriedCurrency = Currency_Type::Wood;
        Drop_Type carriedDropType = Drop_Type::wood;

        template <class V> void visit(V& v) {
            v("uid", uid);
            v("workerGroupName", workerGroupName);
            v("worker_Group_Type", worker_Group_Type);
            v("isHurt", isHurt);
            v("isTire", isTire);
            v("healTimer", healTimer);
            v("isOrderToHeal", isOrderToHeal);
            v("isPregnant", isPregnant);
            v("isFemale", isFemale);
            v("isIAPBought", isIAPBought);
            v("farmUID", farmUID);
            v("farmTier", farmTier);
            v("isExtra", isExtra);
            v("isFreeMiner", isFreeMiner);
            v("colorCode", colorCode);
            v("carriedAmount", carriedAmount);
            v("carriedCurrency", carriedCurrency);
            v("carriedDropType", carriedDropType);
        }
    };

    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // The worker unit's overload (class and sex taken from the worker) comes with the units.
    Data& AddWorker(Worker_Group_Type type, bool isFemale, const std::string& workerCount,
                    const std::string& workerGroupName, bool isIAPBought = false, bool isExtra = false,
                    const std::string& colorCode = "");
    void Healing(float timePass);
    // The groups whose workers finished healing while the game was away (Healing fills it, the
    // groups read it at world ready, the healer's controller clears it at its start).
    static eng::Static<std::vector<std::string>> restedWorkerGroup;
    void TakeDamage(const std::string& uid, float healTimer);
    void SetHealTimer(const std::string& uid, float healTimer);
    bool IsIAPBuilderBought() const;
    bool IsHadFarmer() const;
    bool IsHadMiner() const;
    void SetFarmToFarmer(const std::string& farmerUID, const std::string& farmUID, int farmTier);
    int IsFarmerHadOccupiedFarm(const std::string& farmerUID) const;
    std::string GetFarmerOccupiedFarmUID(const std::string& farmerUID) const;
    bool IsFarmOccupied(const std::string& farmUID) const;
    int GetWorkerCountByType(Worker_Group_Type type, bool isCheckWorkerNotExtra = true) const;
    int GetWorkerCount() const;
    int GetWorkerCountWithExtra() const { return static_cast<int>(datas.size()); }
    // The workers hired as the newcomer chain counts them: all but the free miner; extras only
    // with isWithExtra, as the newcomer table counts them.
    int GetHireCount(bool isWithExtra) const;
    void HealOnNewDay();

    Data* Find(const std::string& uid);
    // Find for a caller that asks every frame: the record at hint when it is uid's, else the
    // search, which leaves the place found in hint. A uid names one record (NextWorkerNumber),
    // so the answer is the search's either way.
    Data* Find(const std::string& uid, std::size_t& hint);

private:
    const Data* OccupyingFarmer(const std::string& farmerUID) const;
};

}  // namespace game
