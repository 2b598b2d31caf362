#include "game/visitors/dailyman_controller.h"

#include <algorithm>
#include <cctype>

#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/world/building_built.h"
#include "game/world/world_controller.h"

namespace game {

void Dailyman_Controller::OnCreate() {
    SetInstance();
    isStaminaReadyToUnlocked = false;  // each play scene asks afresh
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    Listen(Building_Built::onBuilt, [this] { Building_Built_onBuilt(); });
    Listen(King::onWorkerCapacityChange, [this](bool) { King_onWorkerCapacityChange(); });
}

Save* Dailyman_Controller::m_Save() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h ? h->m_Save() : nullptr;
}

std::string Dailyman_Controller::m_UnlockFeature() {
    const Save* save = m_Save();
    if (!save) return {};
    const auto& unlocked = save->unlockedFeatures;
    for (const std::string& f : save->readyToUnlockedFeatures)
        if (std::find(unlocked.begin(), unlocked.end(), f) == unlocked.end()) return f;
    return {};
}

void Dailyman_Controller::Unlock() {
    Save* save = m_Save();
    const std::string feature = m_UnlockFeature();
    const bool blank = std::all_of(feature.begin(), feature.end(), [](unsigned char c) { return std::isspace(c); });
    if (!save || blank) return;
    save->unlockedFeatures.push_back(feature);
    onUnlock.Invoke(feature);
}

// A restart with features still pending shows the announcement again.
void Dailyman_Controller::World_Controller_onInit() {
    const Save* save = m_Save();
    if (save && save->unlockedFeatures.size() < save->readyToUnlockedFeatures.size()) onReadyToUnlock.Invoke("");
}

void Dailyman_Controller::Building_Built_onBuilt() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = m_Save();
    const Save_Data* world = WorldData();
    if (!save || !world || !h->m_UnlockList() || world->build_Order_Inventory.houseBuiltCount <= 0) return;
    ReadyWhenDue(*save, *h->m_UnlockList(), Unlock_List::Unlock_Type::stamina);
}

void Dailyman_Controller::King_onWorkerCapacityChange() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = m_Save();
    const Save_Data* world = WorldData();
    if (!save || !world || !h->m_UnlockList() || !h->m_GameSettings()) return;
    if (world->save_Workers.GetWorkerCount() < h->m_GameSettings()->gameSettingData.explorerUnlockAtWorkerCount) return;
    ReadyWhenDue(*save, *h->m_UnlockList(), Unlock_List::Unlock_Type::explorer);
}

}  // namespace game
