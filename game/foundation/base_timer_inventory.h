#pragma once
// Saved lists of named countdowns behind the timed offers and visitors. The one-second tick
// advances them by 1 s, the start-up once by the seconds away; nothing moves during the intro.
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace game {

// What adding a countdown that is already listed does to it.
enum class Timeout_Renewal {
    Keep,               // the running or ended countdown stays as it is
    Renew,              // starts it again from the new time
    RenewWhenTimedOut,  // starts it again only once it has ended
};

// Whether the seconds away advance a new countdown (its steps of more than 1 s).
enum class Away_Time { Counts, NotCounted };

class Base_Timer_Inventory {
public:
    struct Data {
        std::string uid;
        bool isBought = false;
        bool isRewarded = false;
        float timeLeft = 0;
        bool isHadTimer = false;
        bool isTimeOut = false;
        float cooldownTimer = 0;  // never used; stays 0
        int boughtCount = 0;
        bool isOfflineTimerNotCount = false;  // ignores steps of more than 1 s

        template <class V> void visit(V& v) {
            v("uid", uid);
            v("isBought", isBought);
            v("isRewarded", isRewarded);
            v("timeLeft", timeLeft);
            v("isHadTimer", isHadTimer);
            v("isTimeOut", isTimeOut);
            v("cooldownTimer", cooldownTimer);
            v("boughtCount", boughtCount);
            v("isOfflineTimerNotCount", isOfflineTimerNotCount);
        }
    };

    virtual ~Base_Timer_Inventory() = default;
    Base_Timer_Inventory() = default;
    Base_Timer_Inventory(const Base_Timer_Inventory&) = default;
    Base_Timer_Inventory& operator=(const Base_Timer_Inventory&) = default;

    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    void AddTimeOut(const std::string& uid, float timer, Timeout_Renewal renewal,
                    Away_Time awayTime = Away_Time::Counts);
    void OnTimePass(float timePass = 1);
    Data* GetData(const std::string& uid);
    bool IsRewarded(const std::string& uid);
    void MarkAsRewarded(const std::string& uid);
    void MarkAsBought(const std::string& uid);
    bool IsHadAnyData() const { return !datas.empty(); }
    void PauseTimeOut();
    void ResumeTimeOut(const std::string& uid);
    void DeleteTimeOut(const std::string& uid);

protected:
    virtual void OnTimeChangeEventFire(const Data& data) {}
    virtual void OnTimeOutEventFire(const Data& data) {}
};

// Each subclass raises its own static events from the two hooks.
#define GAME_TIMER_INVENTORY(Name, ChangeEvent)                                              \
    class Name : public Base_Timer_Inventory {                                               \
    public:                                                                                  \
        static eng::StaticEvent<const std::string&> ChangeEvent;                            \
        static eng::StaticEvent<const Base_Timer_Inventory::Data&> onTimeOut;               \
                                                                                             \
    protected:                                                                               \
        void OnTimeChangeEventFire(const Data& data) override { ChangeEvent.Invoke(data.uid); }    \
        void OnTimeOutEventFire(const Data& data) override { onTimeOut.Invoke(data); }             \
    };

GAME_TIMER_INVENTORY(ReviewManInventory, onTimeChange)
GAME_TIMER_INVENTORY(Merchant_Inventory, onTimeChanged)
GAME_TIMER_INVENTORY(Wiseman_Inventory, onTimeChanged)

#undef GAME_TIMER_INVENTORY

}  // namespace game
