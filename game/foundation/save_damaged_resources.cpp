/*
 * Keeps damage records by key in one pattern: the first report for a key is stored whole, and a
 * later one is merged into the record already there. Existing does both the lookup and the first
 * store, and its null result tells the caller that nothing is left to merge. The marking methods
 * only touch a record they find, so they have no effect until one exists.
 */
#include "game/foundation/save_damaged_resources.h"

#include <algorithm>

namespace game {
namespace {

using Data = Save_Damaged_Resources::Data;

// The record of uid to update, or null when there was none and `fresh` became it.
Data* Existing(Save_Damaged_Resources::DamagedResources& dict, const std::string& uid, const Data& fresh) {
    if (Data* d = dict.Find(uid)) return d;
    dict.Set(uid, fresh);
    return nullptr;
}

}  // namespace

void Save_Damaged_Resources::StoreDamagedResources(const std::string& uid, float damage, float damageCleaning,
                                                   bool isForceUpdate) {
    Data* d = Existing(dictDamagedRes, uid, {.damage = damage, .damageCleaning = damageCleaning});
    if (!d) return;
    // Each value is judged alone: with 40 stored, 25 changes nothing and 60 replaces it, while a
    // forced 25 replaces the 40.
    if (isForceUpdate || damage > d->damage) d->damage = damage;
    if (isForceUpdate || damageCleaning > d->damageCleaning) d->damageCleaning = damageCleaning;
}

void Save_Damaged_Resources::StoreDamagedNode(const std::string& uid, float damage, float damageCleaning,
                                              int currentDropped) {
    Data* d = Existing(dictDamagedRes, uid,
                       {.damage = damage, .damageCleaning = damageCleaning, .currentDropped = currentDropped});
    if (!d) return;
    d->damage = std::max(d->damage, damage);
    d->damageCleaning = std::max(d->damageCleaning, damageCleaning);
    d->currentDropped = std::max(d->currentDropped, currentDropped);
}

void Save_Damaged_Resources::StoreDamagedBeast(const std::string& uid, float damage, bool isDead) {
    Data* d = Existing(dictDamagedRes, uid, {.damage = damage, .isDead = isDead});
    if (!d) return;
    d->damage = std::max(d->damage, damage);
    d->isDead = d->isDead || isDead;
}

void Save_Damaged_Resources::StoreDamagedUpgrade(const std::string& uid, int tier) {
    Data fresh{.damage = kFull, .damageCleaning = kFull, .currentDropped = static_cast<int>(kFull), .tier = tier};
    // A record already there takes the new tier, even a lower one, and keeps its damage; the full
    // values go only into a new record.
    if (Data* d = Existing(dictDamagedRes, uid, fresh)) d->tier = tier;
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
