/*
 * Keeps countdown rows in a list keyed by uid and runs them down in steps. A row runs while
 * isHadTimer is set and it is not timed out, bought or rewarded, so the other methods steer it
 * through these flags alone. OnTimePass reports through two virtual hooks, which the subclasses
 * turn into the static events defined here. Listeners may change the list during a pass, so rows
 * are found again by uid.
 */
#include "game/foundation/base_timer_inventory.h"

#include <algorithm>

#include "game/foundation/cinematic_state.h"

namespace game {

eng::StaticEvent<const std::string&> ReviewManInventory::onTimeChange;
eng::StaticEvent<const Base_Timer_Inventory::Data&> ReviewManInventory::onTimeOut;
eng::StaticEvent<const std::string&> Merchant_Inventory::onTimeChanged;
eng::StaticEvent<const Base_Timer_Inventory::Data&> Merchant_Inventory::onTimeOut;
eng::StaticEvent<const std::string&> Wiseman_Inventory::onTimeChanged;
eng::StaticEvent<const Base_Timer_Inventory::Data&> Wiseman_Inventory::onTimeOut;

// Points into datas: adding or erasing a row can leave the pointer dangling, so use it at once.
Base_Timer_Inventory::Data* Base_Timer_Inventory::GetData(const std::string& uid) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
    return it == datas.end() ? nullptr : &*it;
}

// A timer of 0 or less lists the row without running it. Renewal leaves the bought and rewarded
// flags and the away-time choice as they were, so awayTime matters only for a new row.
void Base_Timer_Inventory::AddTimeOut(const std::string& uid, float timer, Timeout_Renewal renewal,
                                      Away_Time awayTime) {
    Data* d = GetData(uid);
    if (!d) {
        Data n;
        n.uid = uid;
        n.timeLeft = timer;
        n.isHadTimer = timer > 0;
        n.isOfflineTimerNotCount = awayTime == Away_Time::NotCounted;
        datas.push_back(n);
        return;
    }
    if (renewal == Timeout_Renewal::Keep) return;
    if (renewal == Timeout_Renewal::RenewWhenTimedOut && !d->isTimeOut) return;
    d->timeLeft = timer;
    d->isHadTimer = timer > 0;
    d->isTimeOut = false;
}

void Base_Timer_Inventory::OnTimePass(float timePass) {
    // The step is dropped, not saved up for after the cinematic.
    if (Cinematic_State::isUsing) return;
    // Index loop over copies: a listener may add rows (the shop panel arms its offers' timers
    // from a time-out) or drop them, which moves the list under any reference into it.
    for (std::size_t i = 0; i < datas.size(); ++i) {
        Data& d = datas[i];
        if (d.isTimeOut || d.isBought || d.isRewarded || !d.isHadTimer) continue;
        // A step of exactly 1 still counts; one of 3600 skips the row and leaves timeLeft whole.
        if (d.isOfflineTimerNotCount && timePass > 1) continue;
        d.timeLeft -= timePass;
        // Set before the event, so later passes skip the row and the time-out fires once. timeLeft
        // is not clamped: 5 left and a step of 60 store -55.
        if (d.timeLeft <= 0) d.isTimeOut = true;
        const Data row = d;
        if (row.isTimeOut) OnTimeOutEventFire(row);
        Data* still = GetData(row.uid);
        if (!still) {
            --i;  // dropped by a listener: the next row has moved into this index (wraps at 0)
            continue;
        }
        i = static_cast<std::size_t>(still - datas.data());  // rows dropped before it moved it down
        // Also raised on the step that ended the countdown, after the time-out, with the values
        // copied before any listener ran.
        OnTimeChangeEventFire(row);
        if (Data* after = GetData(row.uid)) i = static_cast<std::size_t>(after - datas.data());
    }
}

bool Base_Timer_Inventory::IsRewarded(const std::string& uid) {
    Data* d = GetData(uid);
    return d && d->isRewarded;
}

// An unlisted uid gets a row with no timer, which a later AddTimeOut with Keep finds and leaves
// stopped.
void Base_Timer_Inventory::MarkAsRewarded(const std::string& uid) {
    if (Data* d = GetData(uid)) {
        d->isRewarded = true;
        return;
    }
    Data n;
    n.uid = uid;
    n.isRewarded = true;
    datas.push_back(n);
}

void Base_Timer_Inventory::MarkAsBought(const std::string& uid) {
    if (Data* d = GetData(uid)) {
        d->isBought = true;
        ++d->boughtCount;
        return;
    }
    Data n;
    n.uid = uid;
    n.isBought = true;
    n.boughtCount = 1;
    datas.push_back(n);
}

// Keeps timeLeft, so ResumeTimeOut goes on from where the row stopped. Ended rows lose the flag
// too, and resuming does not give it back to them.
void Base_Timer_Inventory::PauseTimeOut() {
    for (Data& d : datas)
        if (!d.isBought) d.isHadTimer = false;
}

void Base_Timer_Inventory::ResumeTimeOut(const std::string& uid) {
    for (Data& d : datas)
        if (d.uid == uid && !d.isBought && !d.isTimeOut) d.isHadTimer = true;
}

void Base_Timer_Inventory::DeleteTimeOut(const std::string& uid) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
    if (it != datas.end()) datas.erase(it);
}

}  // namespace game
