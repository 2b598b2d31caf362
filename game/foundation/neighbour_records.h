#pragma once
// Saved records of the requests, visitors and exploration subsystems: their saved
// fields with defaults. Their owners add the operations.
#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/neighbour_design.h"
#include "game/foundation/unlock_list.h"

namespace game {

template <class Row>
struct Row_List {
    std::vector<Row> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

struct Museum_Inventory {
    std::vector<std::string> artifactUIDs;
    std::vector<std::string> seenArtifactUIDs;
    bool isOrderToBuild = false;
    // Adds the artifact to the collected ones unless it is there.
    void CollectArtifact(const std::string& uid) {
        if (std::find(artifactUIDs.begin(), artifactUIDs.end(), uid) == artifactUIDs.end()) artifactUIDs.push_back(uid);
    }
    template <class V> void visit(V& v) {
        v("artifactUIDs", artifactUIDs);
        v("seenArtifactUIDs", seenArtifactUIDs);
        v("isOrderToBuild", isOrderToBuild);
    }
};

struct Dungeon_Inventory_Row {
    std::string uid;
    float cooldown = 0;
    int deadCount = 0;
    int deadCountToday = 0;
    bool isDeadWaitNextDay = false;
    bool isWorking = false;
    bool isFirstArtifactCollected = false;
    bool isStumpBeing = false;
    bool isVanish = false;
    template <class V> void visit(V& v) {
        v("uid", uid);
        v("cooldown", cooldown);
        v("deadCount", deadCount);
        v("deadCountToday", deadCountToday);
        v("isDeadWaitNextDay", isDeadWaitNextDay);
        v("isWorking", isWorking);
        v("isFirstArtifactCollected", isFirstArtifactCollected);
        v("isStumpBeing", isStumpBeing);
        v("isVanish", isVanish);
    }
};
struct Dungeon_Inventory : Row_List<Dungeon_Inventory_Row> {
    using Data = Dungeon_Inventory_Row;
    // A new day clears every dungeon's cooldown and the day's deaths.
    void NextDay();
    // Cooldowns run down by the time away, floored at 0; nothing while the intro plays.
    void OnTimePass(float timePass);
};

struct Merchant_Daily_Save {
    struct Data {
        std::string costType;
        float cost = 0;
        bool isBought = false;
        std::string name;
        float amount = 0;
        template <class V> void visit(V& v) {
            v("costType", costType);
            v("cost", cost);
            v("isBought", isBought);
            v("name", name);
            v("amount", amount);
        }
    };
    std::vector<Data> datas;
    std::vector<Merchant_Request::Data> items;
    int day = 0;
    template <class V> void visit(V& v) {
        v("datas", datas);
        v("items", items);
        v("day", day);
    }

    static constexpr std::size_t kDailyItemCount = 3;
    // The day's offers: every video-priced row first, then rows drawn at random (a miner only
    // once the miner is unlocked) until there are three, or no row is left to draw.
    void RefreshDailyItem(const std::vector<Merchant_Request::Data>& merchantDatas,
                          const std::vector<std::string>& unlockedFeatures, const Unlock_List* unlockList);
};

}  // namespace game
