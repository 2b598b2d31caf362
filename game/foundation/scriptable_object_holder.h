#pragma once
// The single door to the save, the game settings and the design database, with shortcuts to
// the design lists and the current world's orders.
#include <memory>
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/foundation/base_scriptable_object.h"

namespace game {

struct Save;
struct Save_Data;
struct Game_Settings;
class Game_Database;
struct New_Building_Order;
struct New_Worker_Order;
struct Merchant_Request;
struct Worker_Request;
struct Beast_Spawn_List;
struct Decoration_List;
struct Wiseman_Request_List;
struct Stamina_List;
class Unlock_List;
class Object_Resources_Data;

class Scriptable_Object_Holder : public eng::Component, public eng::Singleton<Scriptable_Object_Holder> {
public:
    // The holder of the running scene; set when created, never cleared (a Ref reads null once
    // its scene is gone).
    // Instance (eng::Singleton): the last one created.

    float maxDistance = 0;
    std::shared_ptr<Save> save;
    std::shared_ptr<Game_Settings> game_Settings;
    std::shared_ptr<Game_Database> game_Database;

    void OnCreate() override;
    // Hands the three objects to the holder and the save to the database's per-world lookups.
    void Assign(std::shared_ptr<Save> s, std::shared_ptr<Game_Settings> settings, std::shared_ptr<Game_Database> db);

    float m_MaxDistance() const { return maxDistance; }
    Save* m_Save() const { return save.get(); }
    Game_Settings* m_GameSettings() const { return game_Settings.get(); }
    Game_Database* m_GameDatabase() const { return game_Database.get(); }
    const New_Building_Order* m_NewBuildingOrder() const;
    const New_Worker_Order* m_NewWorkerOrder() const;
    const Merchant_Request* m_MerchantRequest() const;
    const Worker_Request* m_WorkerRequest() const;
    const Beast_Spawn_List* m_BeastSpawnList() const;
    const Decoration_List* m_DecorationList() const;
    const Wiseman_Request_List* m_WisemanRequestList() const;
    const Stamina_List* m_StaminaList() const;
    const Unlock_List* m_UnlockList() const;
    std::vector<Sprite> m_FlySprites() const;

    int GetCurrentBuildOrderIndex(bool isDecor, bool isFarm, bool isHouse, bool isMarkCheck = true) const;
    // The price of a builder's build action; b is the target building's design data, or null.
    int GetBuilderActionCost(int index, const Object_Resources_Data* b) const;
    void Zone_onMaxDistanceChanged(float d) { maxDistance = d; }
};

// The access rule of every component: a cached holder, taken from Instance while it is null.
class Holder_Access {
public:
    Scriptable_Object_Holder* m_ScriptableObjectHolder() {
        if (!scriptable_Object_Holder) scriptable_Object_Holder = Scriptable_Object_Holder::Get();
        return scriptable_Object_Holder.get();
    }
    // The holder's save and settings, or null while there is no holder.
    Save* HeldSave();
    Game_Settings* HeldSettings();
    // Whether automatic ordering plays the requests; false while there is no holder.
    bool IsAutomaticOrder();
    // The running world's record, or null while there is no holder or save.
    Save_Data* WorldData();

private:
    eng::Ref<Scriptable_Object_Holder> scriptable_Object_Holder;
};

}  // namespace game
