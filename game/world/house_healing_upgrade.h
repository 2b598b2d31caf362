#pragma once
// The bed-upgrade offer of a house: a bubble over a built house while its beds may be upgraded,
// the tap that opens the bed-upgrade panel above (through onOpenPanel), the gem price and the
// time of the next upgrade, and the count of bed upgrades done at the house's building tier,
// which the bed and heal-speed numbers and the house picture read. Two upgrades per tier; a new
// tier starts the count again.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/world_map_records.h"
#include "game/world/site_node.h"

namespace game {

class Object_Resources;
class Building_Upgrade;
class House_Queue_Upgrade_Base;
struct Save_Data;

class House_Healing_Upgrade : public eng::Component, public Holder_Access {
public:
    using OnOpenPanel = eng::StaticEvent<House_Healing_Upgrade*>;
    static OnOpenPanel onOpenPanel;  // a tap asks the bed-upgrade panel to open for this house

    static constexpr int kUpgradesPerTier = 2;
    static constexpr float kCameraLift = 1;  // along z, over the house

    eng::Ref<eng::Entity> objBubble;
    eng::Ref<eng::Entity> objTapListener;  // stays active: a tap beside a hidden bubble still counts
    std::vector<eng::SpritePtr> sprites;   // the bubble's picture per building tier
    eng::Ref<eng::SpriteRenderer> imgOnBubble;
    eng::Ref<Site_Node> objectResources;  // the house node

    void OnCreate() override;
    void OnStart() override;

    void RefreshHouseHealingUpgradeBubble();
    bool IsBubbleCannotShow();
    bool IsTapListenerCanShow();
    // The bed upgrades done at the current building tier; 0 without a building record.
    int GetUpgradeCount();
    float GetUpgradeCost();  // gems; 0 for the first house at its first tier
    float GetUpgradeTimer();
    int GetTier();
    std::string GetUpgradeCostCurrency();
    void OnRequestAccepted();
    // A finished upgrade: one more bed upgrade, the bubble, the pop and the house picture.
    void FinishUpgradeProcess();

    // Beds now, and what the house's size and tier make of the upgrades.
    int GetCapacity();
    // The beds the house has after its next upgrade.
    int GetCapacityAfterUpgrade();
    int GetFullCapacityInThisTier();
    int GetCapacityPerUpgrade();
    int GetUpgradeCapacityCount() { return GetCapacityPerUpgrade(); }
    // What the stamina list's house formulas read of this house, with extra upgrades counted.
    House_Facts Facts(int extraUpgrades = 0);

    House_Queue_Upgrade_Base* m_QueueUpgrade();
    Building_Upgrade* m_BuildingUpgrade();
    Building_Inventory::Data* Row();

private:
    const Stamina_List* StaminaList();
    void Touch_Tap_onHouseHealingUpgradeBubbleTap(eng::Entity* tapped);
    void Building_Upgrade_onUpgradeNonStatic();
    bool isBound_ = false;
};

}  // namespace game
