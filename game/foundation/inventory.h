#pragma once
// One world's purse: for each currency what lies on the floor at the King's feet and what is in
// storage. Gems are global: the gem row reads and writes the save's one gem balance.
#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "game/foundation/shared_types.h"

namespace game {

struct Save;

class Inventory {
public:
    class Data {
    public:
        int onTheFloorAmount = 0;
        int storageAmount = 0;
        template <class V> void visit(V& v) {
            v("onTheFloorAmount", onTheFloorAmount);
            v("storageAmount", storageAmount);
        }
        virtual ~Data() = default;
        Data() = default;
        Data(const Data&) = default;
        Data& operator=(const Data&) = default;

        virtual Currency_Type currencyType() const { return Currency_Type::Food; }
        virtual int m_OnTheFloorAmount() const { return onTheFloorAmount; }
        virtual void m_OnTheFloorAmount(int v) { onTheFloorAmount = v; }
        virtual int m_StorageAmount() const { return storageAmount; }
        virtual void m_StorageAmount(int v) { storageAmount = v; }

        void StoreResources(int amount) { m_OnTheFloorAmount(m_OnTheFloorAmount() + amount); }
        void UseResources(int amount);
        void StoreResourcesInStorage(int amount) { m_StorageAmount(m_StorageAmount() + amount); }
        void UseResourcesFromStorage(int amount);
        void TransferToStorage(int maxAmount) { TransferToStorageInt(maxAmount); }
        int TransferToStorageInt(int maxAmount);
        // Storage covers the amount: a price the village cannot pay is refused, not run into debt.
        bool IsEnough(int amount) const { return m_StorageAmount() >= amount; }
    };

#define GAME_INVENTORY_ROW(Name, Currency)                                             \
    class Name : public Data {                                                         \
    public:                                                                            \
        Currency_Type currencyType() const override { return Currency_Type::Currency; } \
    };
    GAME_INVENTORY_ROW(Wood_Inventory, Wood)
    GAME_INVENTORY_ROW(Stone_Inventory, Stone)
    GAME_INVENTORY_ROW(Food_Inventory, Food)
    GAME_INVENTORY_ROW(Key_Inventory, Key)
    GAME_INVENTORY_ROW(Copper_Inventory, Marble)
#undef GAME_INVENTORY_ROW

    // Storage is the save's global gem balance; its own storageAmount keeps what older saves
    // held per world (read only by the gem migration).
    class Gem_Inventory : public Data {
    public:
        Currency_Type currencyType() const override { return Currency_Type::Gem; }
        int m_StorageAmount() const override;
        void m_StorageAmount(int v) override;
        int m_StorageAmountOld() const { return storageAmount; }
    };

    Wood_Inventory wood_Inventory;
    Stone_Inventory stone_Inventory;
    Food_Inventory food_Inventory;
    Gem_Inventory gem_Inventory;
    Key_Inventory key_Inventory;
    Copper_Inventory copper_Inventory;

    template <class V> void visit(V& v) {
        v("wood_Inventory", wood_Inventory);
        v("stone_Inventory", stone_Inventory);
        v("food_Inventory", food_Inventory);
        v("gem_Inventory", gem_Inventory);
        v("key_Inventory", key_Inventory);
        v("copper_Inventory", copper_Inventory);
    }

    // The save whose `gem` is the gem balance: the holder's, so the gem row works wherever the
    // scene's holder has its save; null without one.
    static Save* m_Save();
    static eng::StaticEvent<> onStoreResource;
    static eng::StaticEvent<> onUseResource;

    void StoreResources(int amount, Currency_Type c);
    void UseResources(int amount, Currency_Type c);
    int GetOnTheFloorResourceType(Currency_Type c) const;
    int GetOnTheFloorResource() const;
    void StoreResourcesInStorage(int amount, Currency_Type c);
    void UseResourcesFromStorage(int amount, Currency_Type c, bool isNoInvoke = false);
    void TransferResourcesToStorage(int amount, Currency_Type c);
    int TransferResourcesToStorageInt(int amount, Currency_Type c);
    // Storage of that currency covers the amount; false for a currency without a row.
    bool IsResourcesInStorageEnough(int amount, Currency_Type c) const;
    Currency_Type GetLowestCurrencyHad(bool isIAPPass = false, int minResourceBeforePopGem = 0) const;
    int GetStorageAmount(Currency_Type c) const;

    // The row of a currency; null for the currencies without a row.
    Data* Row(Currency_Type c);
    const Data* Row(Currency_Type c) const;
};

}  // namespace game
