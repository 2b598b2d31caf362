/*
 * Decides from live state whether a house may offer a bed upgrade, and keeps the count that the
 * offer depends on. Events from the world, the house node, its building upgrade and its completion
 * all lead to one bubble refresh, and a tap raises onOpenPanel. Accepting hands the order to the
 * queue component; the count in the building record rises in FinishUpgradeProcess and goes back to
 * zero with a new building tier. Capacity figures come from the stamina list, fed by Facts.
 */
#include "game/world/house_healing_upgrade.h"

#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/touch_tap.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/house_queue_upgrade_base.h"
#include "game/world/map_feedback.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {

House_Healing_Upgrade::OnOpenPanel House_Healing_Upgrade::onOpenPanel;

void House_Healing_Upgrade::OnCreate() {
    Listen(World_Signals::onInit, [this] { RefreshHouseHealingUpgradeBubble(); });
    // The tap event is static, so a tap on one house reaches every listening house; the handler
    // compares entities to find its own.
    Listen(Touch_Tap::onHouseHealingUpgradeBubbleTap,
           [this](eng::Entity* tapped) { Touch_Tap_onHouseHealingUpgradeBubbleTap(tapped); });
}

// The house's own events, once its parts are wired.
void House_Healing_Upgrade::OnStart() {
    // A second OnStart would otherwise add the listeners again and run the handlers twice per
    // event.
    if (isBound_) return;
    isBound_ = true;
    if (auto* house = dynamic_cast<Object_Resources*>(objectResources.get()))
        Listen(house->onMarkChange, [this](bool) { RefreshHouseHealingUpgradeBubble(); });
    if (Building_Upgrade* upgrade = m_BuildingUpgrade())
        Listen(upgrade->onUpgradeNonStatic, [this] { Building_Upgrade_onUpgradeNonStatic(); });
    // Once the house stands: the bubble may show from then on.
    if (auto* built = entity().GetComponent<Building_Built>()) Listen(built->onHouseBuilt, [this] { RefreshHouseHealingUpgradeBubble(); });
}

House_Queue_Upgrade_Base* House_Healing_Upgrade::m_QueueUpgrade() {
    return entity().GetComponent<House_Queue_Upgrade_Base>();
}

Building_Upgrade* House_Healing_Upgrade::m_BuildingUpgrade() { return entity().GetComponent<Building_Upgrade>(); }

// Looked up afresh by the house's uid on each call; null without a save, world data, house node or
// record. Changes made through the pointer go into the record itself.
Building_Inventory::Data* House_Healing_Upgrade::Row() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    Site_Node* house = objectResources.get();
    return (world && house) ? world->building_Inventory.GetData(house->m_UID()) : nullptr;
}

const Stamina_List* House_Healing_Upgrade::StaminaList() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h ? h->m_StaminaList() : nullptr;
}

int House_Healing_Upgrade::GetUpgradeCount() {
    const Building_Inventory::Data* row = Row();
    return row ? row->upgradeCount : 0;
}

int House_Healing_Upgrade::GetTier() {
    const Building_Upgrade* upgrade = m_BuildingUpgrade();
    return upgrade ? upgrade->m_Tier() : 0;
}

// Each reason to hide is tested in turn, and a missing house node or building record counts as
// one. A node that is still alive has not become a standing house yet.
bool House_Healing_Upgrade::IsBubbleCannotShow() {
    Site_Node* house = objectResources.get();
    if (!house || house->m_IsAlive()) return true;
    House_Queue_Upgrade_Base* queue = m_QueueUpgrade();
    if (queue && queue->IsAnyWorkerAssigned()) return true;
    if (house->m_IsMarked()) return true;
    if (const Building_Upgrade* upgrade = m_BuildingUpgrade(); upgrade && upgrade->m_UpgradeTimer() > 0) return true;
    const Building_Inventory::Data* row = Row();
    if (!row || row->upgradeCount >= kUpgradesPerTier) return true;
    return queue && queue->m_isUpgrading();
}

// Looser than the bubble's test: assigned workers, a mark or a running building upgrade hide the
// bubble, yet the panel may still open.
bool House_Healing_Upgrade::IsTapListenerCanShow() {
    Site_Node* house = objectResources.get();
    const Building_Inventory::Data* row = Row();
    const House_Queue_Upgrade_Base* queue = m_QueueUpgrade();
    return house && !house->m_IsAlive() && row && row->upgradeCount < kUpgradesPerTier &&
           !(queue && queue->m_isUpgrading());
}

void House_Healing_Upgrade::RefreshHouseHealingUpgradeBubble() {
    const bool show = !IsBubbleCannotShow();
    if (show && imgOnBubble) {
        const int tier = GetTier();
        // A tier with no sprite keeps the picture already set.
        if (tier >= 0 && static_cast<std::size_t>(tier) < sprites.size()) imgOnBubble->sprite = sprites[tier];
    }
    if (objBubble) objBubble->SetActive(show);
    if (objTapListener) objTapListener->SetActive(true);
}

float House_Healing_Upgrade::GetUpgradeCost() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Site_Node* house = objectResources.get();
    // An upgrade paid for and saved, still waiting for its builder, is not paid again.
    if (House_Queue_Upgrade_Base* queue = m_QueueUpgrade(); queue && queue->SavedRow()) return 0;
    // The first house built gets both of its first tier's upgrades free.
    if (save && house && GetTier() <= 0 && !house->m_UID().empty() && house->m_UID() == save->m_FirstHouseBuiltUID())
        return 0;
    const Stamina_List* list = StaminaList();
    if (!list) return 0;
    // Priced by the count within the tier: 0 done costs gemCostToLv2, 1 done costs gemCostToLv3,
    // and the tier itself does not change the price.
    return static_cast<float>(GetUpgradeCount() < 1 ? list->gemCostToLv2 : list->gemCostToLv3);
}

float House_Healing_Upgrade::GetUpgradeTimer() {
    // The queue knows a saved upgrade's remaining time; the record gives only the full build time.
    if (House_Queue_Upgrade_Base* queue = m_QueueUpgrade()) return queue->GetHouseHealingUpgradeTimer();
    const Building_Inventory::Data* row = Row();
    return row ? row->timeCost : 0;
}

std::string House_Healing_Upgrade::GetUpgradeCostCurrency() {
    switch (GetTier()) {
        case 1: return "stone";
        case 2: return "marble";
        default: return "wood";
    }
}

// Neither charges nor counts anything here; it only passes the order on.
void House_Healing_Upgrade::OnRequestAccepted() {
    if (House_Queue_Upgrade_Base* queue = m_QueueUpgrade()) queue->OrderToUpgrade();
}

// The count rises before the refresh and the house picture, as both read it: from 1 it becomes 2,
// the tier's limit, and the bubble hides. The refresh also reads the queue's upgrading flag, so
// with that still set the bubble stays hidden until a later refresh.
void House_Healing_Upgrade::FinishUpgradeProcess() {
    if (Building_Inventory::Data* row = Row()) {
        row->upgradeCount += 1;
        row->upgradeCountSaveNonReset += 1;
    }
    RefreshHouseHealingUpgradeBubble();
    Map_Feedback::Puff(world(), transform().position(), 1);
    if (auto* house = dynamic_cast<Object_Resources*>(objectResources.get()))
        if (Fog_Of_War_Object_SetActive* fog = house->m_FogOfWarObjectSetActive()) fog->PlayScaleAnimation();
    if (Building_Upgrade* upgrade = m_BuildingUpgrade()) upgrade->VisualizeUpgrade();
}

// objectSize keeps its default without node data. extraUpgrades is added uncapped: with 1 done,
// Facts(1) describes a house with 2.
House_Facts House_Healing_Upgrade::Facts(int extraUpgrades) {
    House_Facts f;
    if (Site_Node* house = objectResources.get())
        if (const Object_Resources_Data* d = house->m_ObjectResourcesData()) f.objectSize = d->objectSize;
    f.tier = GetTier();
    f.hasHealingUpgrade = true;
    f.healingUpgradeCount = GetUpgradeCount() + extraUpgrades;
    return f;
}

int House_Healing_Upgrade::GetCapacity() {
    const Stamina_List* list = StaminaList();
    return list ? list->GetMaxHealPerRound(Facts()) : 0;
}

int House_Healing_Upgrade::GetCapacityAfterUpgrade() {
    const Stamina_List* list = StaminaList();
    return list ? list->GetMaxHealPerRound(Facts(1)) : 0;
}

int House_Healing_Upgrade::GetFullCapacityInThisTier() {
    const Stamina_List* list = StaminaList();
    return list ? list->GetFullCapacityOfCurrentTier(Facts()) : 0;
}

int House_Healing_Upgrade::GetCapacityPerUpgrade() {
    const Stamina_List* list = StaminaList();
    return list ? list->GetCapacityPerUpgrade(Facts()) : 0;
}

void House_Healing_Upgrade::Touch_Tap_onHouseHealingUpgradeBubbleTap(eng::Entity* tapped) {
    Site_Node* house = objectResources.get();
    if (!tapped || tapped != objTapListener.get() || !house || house->m_IsAlive()) return;
    if (house->entity().GetComponent<Object_Resources_Invisible_Built>()) return;
    // The camera moves before the offer is checked, so tapping a fully upgraded house still brings
    // the view over it without opening the panel.
    if (Camera_Lerp_To_Target* camera = Camera_Lerp_To_Target::Of(world()))
        camera->LerpTo(house->transform().position() + eng::Vec3{0, 0, kCameraLift}, 1);
    if (IsTapListenerCanShow()) onOpenPanel.Invoke(this);
}

void House_Healing_Upgrade::Building_Upgrade_onUpgradeNonStatic() {
    // Only this tier's count is cleared; upgradeCountSaveNonReset keeps its running total.
    if (Building_Inventory::Data* row = Row()) row->upgradeCount = 0;
    RefreshHouseHealingUpgradeBubble();
}

}  // namespace game
