/*
 * Moves amounts between the floor and the storage of a currency row and announces changes through
 * two static events. The public calls pick the row with Row, which yields null for a currency that
 * has none, and leave the arithmetic to Data. That arithmetic goes through virtual accessors, so
 * the same code changes the save's balance when the row is the gem row.
 */
#include "game/foundation/inventory.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

eng::StaticEvent<> Inventory::onStoreResource;
eng::StaticEvent<> Inventory::onUseResource;

void Inventory::Data::UseResources(int amount) {
    // Stops at 0: using 8 of 5 leaves 0, and the shortfall is not reported.
    m_OnTheFloorAmount(m_OnTheFloorAmount() - amount);
    if (m_OnTheFloorAmount() <= 0) m_OnTheFloorAmount(0);
}

void Inventory::Data::UseResourcesFromStorage(int amount) {
    // Also stops at 0 without a word, so a price has to be checked with IsEnough beforehand.
    m_StorageAmount(m_StorageAmount() - amount);
    if (m_StorageAmount() <= 0) m_StorageAmount(0);
}

int Inventory::Data::TransferToStorageInt(int maxAmount) {
    const int floor = m_OnTheFloorAmount();
    if (floor < maxAmount && floor <= 0) return 0;
    // With 7 on the floor, a maximum of 10 moves 7, and a maximum of 3 moves 3 and leaves 4.
    const int moved = std::min(floor, maxAmount);
    m_StorageAmount(m_StorageAmount() + moved);
    m_OnTheFloorAmount(floor - moved);
    return moved;
}

Save* Inventory::m_Save() {
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    return holder ? holder->m_Save() : nullptr;
}

int Inventory::Gem_Inventory::m_StorageAmount() const {
    Save* save = m_Save();
    if (!save) {
        eng::Log::Error("Inventory >> gems read before the save was loaded");
        return 0;
    }
    return save->gem;
}

void Inventory::Gem_Inventory::m_StorageAmount(int v) {
    Save* save = m_Save();
    if (!save) {
        eng::Log::Error("Inventory >> gems written before the save was loaded");
        return;
    }
    save->gem = v;
}

Inventory::Data* Inventory::Row(Currency_Type c) {
    // The cast only takes off the const added to reach the other overload; the object itself is
    // not const here.
    return const_cast<Data*>(static_cast<const Inventory*>(this)->Row(c));
}

const Inventory::Data* Inventory::Row(Currency_Type c) const {
    switch (c) {
        case Currency_Type::Wood: return &wood_Inventory;
        case Currency_Type::Stone: return &stone_Inventory;
        case Currency_Type::Food: return &food_Inventory;
        case Currency_Type::Gem: return &gem_Inventory;
        case Currency_Type::Key: return &key_Inventory;
        // Marble is kept in the row named copper.
        case Currency_Type::Marble: return &copper_Inventory;
        default: return nullptr;
    }
}

void Inventory::StoreResources(int amount, Currency_Type c) {
    if (Data* r = Row(c)) r->StoreResources(amount);
    if (amount > 0) onStoreResource.Invoke();
}

void Inventory::UseResources(int amount, Currency_Type c) {
    if (Data* r = Row(c)) r->UseResources(amount);
    if (amount >= 1) onStoreResource.Invoke();
}

int Inventory::GetOnTheFloorResourceType(Currency_Type c) const {
    const Data* r = Row(c);
    return r ? r->m_OnTheFloorAmount() : 0;
}

// Gems and keys are left out of this sum.
int Inventory::GetOnTheFloorResource() const {
    return wood_Inventory.m_OnTheFloorAmount() + food_Inventory.m_OnTheFloorAmount() +
           stone_Inventory.m_OnTheFloorAmount() + copper_Inventory.m_OnTheFloorAmount();
}

bool Inventory::IsResourcesInStorageEnough(int amount, Currency_Type c) const {
    const Data* r = Row(c);
    return r && r->IsEnough(amount);
}

int Inventory::GetStorageAmount(Currency_Type c) const {
    const Data* r = Row(c);
    return r ? r->m_StorageAmount() : 0;
}

void Inventory::StoreResourcesInStorage(int amount, Currency_Type c) {
    if (Data* r = Row(c)) r->StoreResourcesInStorage(amount);
    if (amount > 0) onStoreResource.Invoke();
}

void Inventory::UseResourcesFromStorage(int amount, Currency_Type c, bool isNoInvoke) {
    if (Data* r = Row(c)) r->UseResourcesFromStorage(amount);
    if (!isNoInvoke) onUseResource.Invoke();
}

// The event follows the amount asked for, so it fires even when the floor was empty;
// TransferResourcesToStorageInt fires only when something moved.
void Inventory::TransferResourcesToStorage(int amount, Currency_Type c) {
    if (Data* r = Row(c)) r->TransferToStorage(amount);
    if (amount > 0) onStoreResource.Invoke();
}

int Inventory::TransferResourcesToStorageInt(int amount, Currency_Type c) {
    Data* r = Row(c);
    if (!r) return 0;
    int moved = r->TransferToStorageInt(amount);
    if (moved > 0) onStoreResource.Invoke();
    return moved;
}

Currency_Type Inventory::GetLowestCurrencyHad(bool isIAPPass, int minResourceBeforePopGem) const {
    // Food is listed whatever its amount, so the list is never empty and front() below has a row
    // to return.
    std::vector<const Data*> rows{&food_Inventory};
    bool gemsAllowed = isIAPPass;
    // When wood, stone and food are all under the minimum, gems depend on copper instead: with a
    // minimum of 10 and 4, 2 and 9 in storage, copper must hold at least 10.
    if (wood_Inventory.m_StorageAmount() < minResourceBeforePopGem &&
        stone_Inventory.m_StorageAmount() < minResourceBeforePopGem &&
        food_Inventory.m_StorageAmount() < minResourceBeforePopGem)
        gemsAllowed = copper_Inventory.m_StorageAmount() >= minResourceBeforePopGem;
    if (wood_Inventory.m_StorageAmount() >= 1) rows.push_back(&wood_Inventory);
    if (stone_Inventory.m_StorageAmount() >= 1) rows.push_back(&stone_Inventory);
    // The pass is asked for again because the copper test may have set gemsAllowed without one.
    // The save is checked before the balance is read, so a missing save logs no error here.
    if (gemsAllowed && isIAPPass && m_Save() && gem_Inventory.m_StorageAmount() >= 1) rows.push_back(&gem_Inventory);
    if (copper_Inventory.m_StorageAmount() >= 1) rows.push_back(&copper_Inventory);
    // Stable: among equal amounts the row added first wins.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Data* a, const Data* b) { return a->m_StorageAmount() < b->m_StorageAmount(); });
    // Food 5, wood 3 and stone 3 give wood, which was added before stone.
    return rows.front()->currencyType();
}

}  // namespace game
