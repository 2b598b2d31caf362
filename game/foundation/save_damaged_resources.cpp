#include "game/foundation/save_damaged_resources.h"

#include <algorithm>

namespace game {

void Save_Damaged_Resources::StoreDamagedResources(const std::string& uid, float damage, float damageCleaning,
                                                   bool isForceUpdate) {
    Data* d = dictDamagedRes.Find(uid);
    if (!d) {
        Data n;
        n.damage = damage;
        n.damageCleaning = damageCleaning;
        dictDamagedRes.Set(uid, n);
        return;
    }
    if (isForceUpdate || damage > d->damage) d->damage = damage;
    if (isForceUpdate || damageCleaning > d->damageCleaning) d->damageCleaning = damageCleaning;
}

void Save_Damaged_Resources::StoreDamagedNode(const std::string& uid, float damage, float damageCleaning,
                                              int currentDropped) {
    Data* d = dictDamagedRes.Find(uid);
    if (!d) {
        Data n;
        n.damage = damage;
        n.damageCleaning = damageCleaning;
        n.currentDropped = currentDropped;
        dictDamagedRes.Set(uid, n);
        return;
    }
    d->damage = std::max(d->damage, damage);
    d->damageCleaning = std::max(d->damageCleaning, damageCleaning);
    d->currentDropped = std::max(d->currentDropped, currentDropped);
}

void Save_Damaged_Resources::StoreDamagedBeast(const std::string& uid, float hp) {
    Data* d = dictDamagedRes.Find(uid);
    if (!d) {
        Data n;
        n.damage = hp;
        dictDamagedRes.Set(uid, n);
        return;
    }
    d->damage = std::max(d->damage, hp);
    d->damageCleaning = 0;
    d->currentDropped = 0;
}

void Save_Damaged_Resources::StoreDamagedUpgrade(const std::string& uid, int tier) {
    if (Data* d = dictDamagedRes.Find(uid)) {
        d->tier = tier;
        return;
    }
    Data n;
    n.damage = kFull;
    n.damageCleaning = kFull;
    n.currentDropped = static_cast<int>(kFull);
    n.tier = tier;
    dictDamagedRes.Set(uid, n);
}

void Save_Damaged_Resources::MarkAsDead(const std::string& uid) {
    if (Data* d = dictDamagedRes.Find(uid)) d->isDead = true;
}

void Save_Damaged_Resources::MarkAsClean(const std::string& uid) {
    if (Data* d = dictDamagedRes.Find(uid)) d->isClean = true;
}

void Save_Damaged_Resources::UnmarkAsDead(const std::string& uid) {
    if (Data* d = dictDamagedRes.Find(uid)) d->isDead = false;
}

}  // namespace game
