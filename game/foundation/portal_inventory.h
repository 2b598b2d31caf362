#pragma once
// The saved portal records, one list for all worlds: a record per world whose portal was seen or
// which was unlocked. Only isUnlocked opens a world for travel; a restored portal (isUnlockedFake)
// still waits for a token.
#include <vector>

#include "engine/core/event.h"

namespace game {

struct Portal_Inventory {
    using NoArg = eng::StaticEvent<>;
    using OnSeenChange = eng::StaticEvent<int>;  // unseenCount

    struct Data {
        int worldIndex = 0;   // the destination of the portal
        float cooldown = 0;   // written 0; no rule reads it
        bool isUnlocked = false;
        bool isUnlockedFake = false;  // the portal was restored; the world is not bought yet
        bool isSeen = false;          // the unlocked state was seen in the travel panel
        bool isWorking = false;       // an explorer works the portal; it completes on the next day
        bool isComplete = false;      // restored and not unlocked since

        bool m_IsUnlocked() const { return isUnlocked || isUnlockedFake; }
        template <class V> void visit(V& v) {
            v("worldIndex", worldIndex);
            v("cooldown", cooldown);
            v("isUnlocked", isUnlocked);
            v("isUnlockedFake", isUnlockedFake);
            v("isSeen", isSeen);
            v("isWorking", isWorking);
            v("isComplete", isComplete);
        }
    };

    std::vector<Data> datas;

    static NoArg onUnlock;
    static OnSeenChange onSeenChange;

    template <class V> void visit(V& v) { v("datas", datas); }

    // Appends a fresh record for the world unless it has one.
    void AddData(int worldIndex);
    // The first record of the world, or null.
    Data* GetData(int worldIndex);
    const Data* GetData(int worldIndex) const;
    // Unlocks the world's record (no longer complete) and raises onUnlock; nothing without a record.
    void Unlock(int worldIndex);
    // The first record under way becomes restored and complete; null when none was under way.
    Data* CompleteWorking();
    // A world other than world 0 is unlocked or its portal restored.
    bool IsHadUnlockedPortal() const;
    // Every unlocked or restored record is marked seen; the unseen count is published.
    void SeenAll();
    void FireSeenChange() const;
};

}  // namespace game
