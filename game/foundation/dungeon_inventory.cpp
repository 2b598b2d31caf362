/*
 * Keeps one record per dungeon in a list searched from the front by uid. UpdateDungeon is the only
 * method here that adds a record; the setters change an existing one, while OnTimePass and NextDay
 * sweep the whole list.
 */
#include "game/foundation/dungeon_inventory.h"

#include <algorithm>

#include "game/foundation/cinematic_state.h"

namespace game {

Dungeon_Inventory::Data* Dungeon_Inventory::GetData(const std::string& uid) {
    auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
    return it == datas.end() ? nullptr : &*it;
}

const Dungeon_Inventory::Data* Dungeon_Inventory::GetData(const std::string& uid) const {
    // Reuses the search above by casting const away, so that overload must go on changing nothing.
    return const_cast<Dungeon_Inventory*>(this)->GetData(uid);
}

void Dungeon_Inventory::UpdateDungeon(const std::string& uid, float cooldown, bool isIncrementDeadCount) {
    Data* d = GetData(uid);
    if (!d) {
        Data row;
        row.uid = uid;
        row.cooldown = cooldown > 0 ? cooldown : 0;
        // Appending may move the whole list, so pointers obtained earlier from GetData must not be
        // used afterwards.
        datas.push_back(row);
        return;
    }
    // Zero or a negative value leaves a running cooldown as it is; clearing one is left to
    // NextDay.
    if (cooldown > 0) d->cooldown = cooldown;
    if (!isIncrementDeadCount) return;
    ++d->deadCount;
    ++d->deadCountToday;
    d->isFirstArtifactCollected = true;
}

void Dungeon_Inventory::SetIsWorking(const std::string& uid, bool isWorking) {
    if (Data* d = GetData(uid)) d->isWorking = isWorking;
}

void Dungeon_Inventory::SetDeadWaitNextDay(const std::string& uid, bool isDeadWaitNextDay) {
    if (Data* d = GetData(uid)) d->isDeadWaitNextDay = isDeadWaitNextDay;
}

void Dungeon_Inventory::SetToStump(const std::string& uid) {
    if (Data* d = GetData(uid)) d->isStumpBeing = true;
}

void Dungeon_Inventory::SetToVanish(const std::string& uid) {
    if (Data* d = GetData(uid)) d->isVanish = true;
}

void Dungeon_Inventory::OnTimePass(float timePass) {
    if (Cinematic_State::isUsing) return;
    // With 5 left and 8 passed, the result is 0 rather than -3.
    for (Data& d : datas)
        if (d.cooldown > 0) d.cooldown = std::max(0.0f, d.cooldown - timePass);
}

void Dungeon_Inventory::NextDay() {
    for (Data& d : datas) {
        d.isDeadWaitNextDay = false;
        d.cooldown = 0;
        // Only today's count restarts; deadCount keeps the running total.
        d.deadCountToday = 0;
    }
}

}  // namespace game
