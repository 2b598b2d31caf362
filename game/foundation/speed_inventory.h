#pragma once
// The world's timed speed multipliers: each adds its amount to the game-speed factor until its
// own countdown runs out (a record lives only while its timer is above 0). Speed (visitors)
// counts them down and hands their sum to the factor.
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace game {

struct Speed_Inventory {
    struct Data {
        std::string uid;  // the source; at most one record each
        float timer = 0;
        float maxTimer = 0;  // as first granted: the bar's whole
        float speedMultiplier = 0;
        template <class V> void visit(V& v) {
            v("uid", uid);
            v("timer", timer);
            v("maxTimer", maxTimer);
            v("speedMultiplier", speedMultiplier);
        }
    };
    using OnSpeedMultiplierChange = eng::StaticEvent<>;
    static OnSpeedMultiplierChange onSpeedMultiplierChange;  // a record came, went or changed

    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // A renewal replaces time and amount (the bar's whole stays as first granted).
    void AddSpeedMultiplier(const std::string& uid, float timer, float speedMultiplier);
    // Counts every record down and drops the ones that ran out, one event each.
    void UpdateTimer(float timePass);
    float GetSpeedMultiplier() const;
    // The record with the least time left (the later one of equals), or null.
    const Data* GetLowestTimerLeft() const;
};

}  // namespace game
