#pragma once
// The dungeons' records, one list for all worlds: each dungeon's rest, its explorations in all
// and today, and how far it has gone (waiting for tomorrow, worked, a stump, cleared away).
// Records are found by uid, the first match counting; an operation on a missing record does
// nothing.
#include <string>
#include <vector>

namespace game {

struct Dungeon_Inventory {
    struct Data {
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
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // Without a record, appends one (its cooldown the given one when above 0, no count raised).
    // With one, a cooldown above 0 replaces the stored one, and a counted exploration raises
    // both counts.
    void UpdateDungeon(const std::string& uid, float cooldown, bool isIncrementDeadCount);
    Data* GetData(const std::string& uid);
    const Data* GetData(const std::string& uid) const;
    void SetIsWorking(const std::string& uid, bool isWorking);
    void SetDeadWaitNextDay(const std::string& uid, bool isDeadWaitNextDay);
    void SetToStump(const std::string& uid);
    void SetToVanish(const std::string& uid);
    // Cooldowns run down by the time away, floored at 0; nothing while a cinematic plays.
    void OnTimePass(float timePass);
    // A new day clears every dungeon's cooldown, its wait and the day's explorations.
    void NextDay();
};

}  // namespace game
