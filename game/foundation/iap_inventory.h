#pragma once
// The shop's saved records: the offers' countdowns (global, one row per offer uid), and per
// world how often each offer was taken there and which offers the player has seen.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/foundation/base_timer_inventory.h"

namespace game {

inline constexpr const char* kStarterPackOffer = "IAP_001";

class IAP_Inventory : public Base_Timer_Inventory {
public:
    using OnIAPTimeChange = eng::StaticEvent<const std::string&>;
    using OnTimeOut = eng::StaticEvent<const Base_Timer_Inventory::Data&>;
    static OnIAPTimeChange onTimeChanged;  // each running row, every advance
    static OnTimeOut onTimeOut;            // a row ran out, before its onTimeChanged

    bool IsBought(const std::string& uid);
    // False once the starter pack was handed out: no visitor brings an offer again.
    bool IsHadIAPToBought();

protected:
    void OnTimeChangeEventFire(const Data& data) override { onTimeChanged.Invoke(data.uid); }
    void OnTimeOutEventFire(const Data& data) override { onTimeOut.Invoke(data); }
};

struct IAP_Buy_Count_Per_Map_Inventory {
    struct Data {
        std::string uid;
        int buyCount = 0;
        template <class V> void visit(V& v) {
            v("uid", uid);
            v("buyCount", buyCount);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // The first row of the uid (a uid saved twice reads as its first row), or null.
    Data* GetData(const std::string& uid);
    // One more take of the offer in this world.
    void Buy(const std::string& uid);
};

struct IAP_Seen_Inventory {
    struct Data {
        std::string uid;
        bool isSeen = false;
        template <class V> void visit(V& v) {
            v("uid", uid);
            v("isSeen", isSeen);
        }
    };
    using OnSeenChange = eng::StaticEvent<int>;
    static OnSeenChange onSeenChange;  // the count of unseen offers

    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    void AddData(const std::string& uid);
    void SeenAll();
    void FireSeenChange();
};

}  // namespace game
