#pragma once
// Design lists owned by later subsystems that the database holds and the holder reaches; their
// layouts grow with their owners. The building order's cost lookups serve the holder now.
#include <string>
#include <vector>

#include "game/foundation/shared_types.h"
#include "game/foundation/worker_request.h"

namespace game {

struct Build_Order_Inventory;

struct New_Building_Order {
    struct Data {
        int id = 0;
        bool isDecoration = false;
        bool isFarm = false;
        bool isHouse = false;
        template <class V> void visit(V& v) {
            v("id", id);
            v("isDecoration", isDecoration);
            v("isFarm", isFarm);
            v("isHouse", isHouse);
        }
    };
    struct CostData {
        float cost = 0;
        float timeCost = 0;
        template <class V> void visit(V& v) {
            v("cost", cost);
            v("timeCost", timeCost);
        }
    };
    std::vector<Data> datas;
    std::vector<CostData> decorationData;
    std::vector<CostData> farmData;
    std::vector<CostData> houseData;
    template <class V> void visit(V& v) {
        v("datas", datas);
        v("decorationData", decorationData);
        v("farmData", farmData);
        v("houseData", houseData);
    }

    // 0 for an empty order, a row without a kind or an empty cost table.
    float GetCost(int index, const Build_Order_Inventory& inventory) const;
    float GetTimeCost(int index, const Build_Order_Inventory& inventory) const;

private:
    const CostData* Entry(int index, const Build_Order_Inventory& inventory) const;
};

// The newcomer table of a world: one row per village size.
struct New_Worker_Order {
    struct Data {
        int workerAmount = 0;
        bool isWoodcutterIncluded = false;
        bool isHarvesterIncluded = false;
        bool isMinerIncluded = false;
        bool isHunterIncluded = false;
        bool isFarmerIncluded = false;
        bool isBuilderIncluded = false;
        int resource_Need = 0;  // the newcomer's food price
        float fluctuation = 0;
        template <class V> void visit(V& v) {
            v("workerAmount", workerAmount);
            v("isWoodcutterIncluded", isWoodcutterIncluded);
            v("isHarvesterIncluded", isHarvesterIncluded);
            v("isMinerIncluded", isMinerIncluded);
            v("isHunterIncluded", isHunterIncluded);
            v("isFarmerIncluded", isFarmerIncluded);
            v("isBuilderIncluded", isBuilderIncluded);
            v("resource_Need", resource_Need);
            v("fluctuation", fluctuation);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

struct Merchant_Request {
    struct Data {
        int id = 0;
        std::string workerType;
        std::string costType;  // "gem", or "ad"/"ads" for the video offer
        float initialCost = 0;
        template <class V> void visit(V& v) {
            v("id", id);
            v("workerType", workerType);
            v("costType", costType);
            v("initialCost", initialCost);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

// Which beasts a hunt may meet at each level.
struct Beast_Spawn_List {
    struct Data {
        int lv = 0;
        float targetedExplorePercentage = 0;  // of the map discovered, 0 to 100
        std::string huntedMob1, huntedMob2, huntedMob3, huntedMob4, huntedMob5, huntedMob6, huntedMob7;  // beast uids
        int resourcesPerHunter = 0;
        template <class V> void visit(V& v) {
            v("lv", lv);
            v("targetedExplorePercentage", targetedExplorePercentage);
            v("huntedMob1", huntedMob1);
            v("huntedMob2", huntedMob2);
            v("huntedMob3", huntedMob3);
            v("huntedMob4", huntedMob4);
            v("huntedMob5", huntedMob5);
            v("huntedMob6", huntedMob6);
            v("huntedMob7", huntedMob7);
            v("resourcesPerHunter", resourcesPerHunter);
        }
        std::string* HuntedMob(int i) {
            std::string* mobs[] = {&huntedMob1, &huntedMob2, &huntedMob3, &huntedMob4, &huntedMob5, &huntedMob6, &huntedMob7};
            return i >= 0 && i < 7 ? mobs[i] : nullptr;
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // Of the first row of the level: the share of the map (0 to 1) to discover before its
    // beasts come, and each hunter's yield; 0 without a row.
    float GetDiscoveryPercentageNeedByLevel(int level) const {
        const Data* d = Level(level);
        return d ? d->targetedExplorePercentage / 100 : 0;
    }
    int GetResourcesPerHunterByLevel(int level) const {
        const Data* d = Level(level);
        return d ? d->resourcesPerHunter : 0;
    }

private:
    const Data* Level(int level) const {
        for (const Data& d : datas)
            if (d.lv == level) return &d;
        return nullptr;
    }
};
struct Decoration_List {
    struct Data {
        int order = 0;
        std::string name;
        std::string uid;
        std::string dropType;  // kept; play code does not read it
        int minDrop = 0;
        int maxDrop = 0;
        float produceTime = 0;
        int bonusGem = 0;
        template <class V> void visit(V& v) {
            v("order", order);
            v("name", name);
            v("uid", uid);
            v("dropType", dropType);
            v("minDrop", minDrop);
            v("maxDrop", maxDrop);
            v("produceTime", produceTime);
            v("bonusGem", bonusGem);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
    // The last row of that uid, or null.
    const Data* GetData(const std::string& uid) const {
        for (auto it = datas.rbegin(); it != datas.rend(); ++it)
            if (it->uid == uid) return &*it;
        return nullptr;
    }
};
// The advice wise man's rewards, one row per reward kind.
struct Wiseman_Request_List {
    struct Data {
        Currency_Type rewardType = Currency_Type::Wood;
        float baseAmount = 0;
        Worker_Group_Type workerType1 = Worker_Group_Type::Miner;
        Worker_Group_Type workerType2 = Worker_Group_Type::Miner;
        float base_Pow = 0;
        template <class V> void visit(V& v) {
            v("rewardType", rewardType);
            v("baseAmount", baseAmount);
            v("workerType1", workerType1);
            v("workerType2", workerType2);
            v("base_Pow", base_Pow);
        }
    };
    std::vector<Data> datas;
    // The first row of that reward, or null.
    const Data* GetData(Currency_Type rewardType) const {
        for (const Data& d : datas)
            if (d.rewardType == rewardType) return &d;
        return nullptr;
    }
    template <class V> void visit(V& v) { v("datas", datas); }
};

}  // namespace game
