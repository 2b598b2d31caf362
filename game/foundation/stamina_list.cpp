/*
 * Derives house healing figures and group stamina limits from the design numbers. House methods
 * take a House_Facts snapshot and choose by size and tier; capacity starts at BaseCapacity and
 * adds the house's own upgrades. Bands are searched from the end of the list, so their order
 * matters.
 */
#include "game/foundation/stamina_list.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {
float ByHouseTier(int tier, float lv1, float lv2, float lv3) {
    if (tier <= 0) return lv1;
    if (tier == 1) return lv2;
    if (tier == 2) return lv3;
    return 0;
}

int Stamina_List::maxStamina(Worker_Group_Type c) const {
    switch (c) {
        case Worker_Group_Type::Woodcutter: return boxDatas.woodcutter;
        case Worker_Group_Type::Harvester: return boxDatas.harvester;
        case Worker_Group_Type::Miner: return boxDatas.miner;
        case Worker_Group_Type::Builder: return boxDatas.builder;
        case Worker_Group_Type::Farmer: return boxDatas.farmer;
        case Worker_Group_Type::Hunter: return boxDatas.hunter;
        // Groups without a box field, such as Explorer or Merchant, get this fixed limit.
        default: return 5;
    }
}

float Stamina_List::GetHealTimer(const House_Facts& h) const {
    // Any size other than Small uses the large-house times, Medium included.
    return h.IsSmall() ? ByHouseTier(h.tier, restTimeSmallHouseLv1, restTimeSmallHouseLv2, restTimeSmallHouseLv3)
                      : ByHouseTier(h.tier, restTimeLargeHouseLv1, restTimeLargeHouseLv2, restTimeLargeHouseLv3);
}

std::string Stamina_List::GetStaminaHint(int tier) const {
    switch (tier) {
        case 0: return staminaHintLv5;
        case 1: return staminaHintLv4;
        case 2: return staminaHintLv3;
        case 3: return staminaHintLv2;
        case 4: return staminaHintLv1;
        default: return staminaHintLv0;
    }
}

int Stamina_List::GetCapacityPerUpgrade(const House_Facts& h) const {
    return h.IsSmall() ? smallHouseMaxHealPerRoundBonusPerUpgrade : largeHouseMaxHealPerRoundBonusPerUpgrade;
}

int Stamina_List::BaseCapacity(const House_Facts& h) const {
    int base = maxHealPerRound_Base;
    // Unless capacity resets with the tier, the upgrades of earlier tiers count as fully bought.
    // With base 10, 2 upgrades per tier and 5 per upgrade, tier 2 starts at 10 + 2 * 2 * 5 = 30.
    if (!isResetCapacityWhenChangeTier && (h.tier == 1 || h.tier == 2))
        base += h.tier * houseHealingMaxUpgradePerTier * GetCapacityPerUpgrade(h);
    return base;
}

int Stamina_List::GetMaxHealPerRound(const House_Facts& h) const {
    int upgrades = h.hasHealingUpgrade ? h.healingUpgradeCount : 0;
    // Upgrades beyond the tier's limit add nothing: with a limit of 2, a count of 3 still adds two
    // bonuses.
    return BaseCapacity(h) + std::min(houseHealingMaxUpgradePerTier, upgrades) * GetCapacityPerUpgrade(h);
}

int Stamina_List::GetFullCapacityOfCurrentTier(const House_Facts& h) const {
    return BaseCapacity(h) + 2 * GetCapacityPerUpgrade(h);
}

float Stamina_List::GetHealingSpeed(const House_Facts& h) const {
    // Tiers other than 1 and 2 fall back to the wood speed.
    float speed = h.tier == 1 ? healSpeed_House_Stone : h.tier == 2 ? healSpeed_House_Marble : healSpeed_House_Wood;
    if (h.hasHealingUpgrade && h.healingUpgradeCount > 0)
        speed += static_cast<float>(h.healingUpgradeCount) *
                 (h.IsSmall() ? smallHouseHealSpeedBonusPerUpgrade : largeHouseHealSpeedBonusPerUpgrade);
    return speed;
}

float Stamina_List::GetCostMultiplier(const House_Facts& h) const {
    int n = h.hasHealingUpgrade ? h.healingUpgradeCount : 0;
    float lv2 = h.tier == 1 ? stoneHouseUpgradeCostLv2Multiplier
                : h.tier == 2 ? marbleHouseUpgradeCostLv2Multiplier
                              : woodHouseUpgradeCostLv2Multiplier;
    float lv3 = h.tier == 1 ? stoneHouseUpgradeCostLv3Multiplier
                : h.tier == 2 ? marbleHouseUpgradeCostLv3Multiplier
                              : woodHouseUpgradeCostLv3Multiplier;
    // The count is of upgrades already owned, so 0 prices the step to Lv2 and 1 the step to Lv3.
    // From 2 on there is no further step and the multiplier is 0.
    return n == 0 ? lv2 : n == 1 ? lv3 : 0;
}

const Stamina_List::Data* Stamina_List::GetData(float fillAmount) const {
    // With percents 1, 0.5 and 0 in that order, a fill of 0.3 skips 0 and stops at 0.5. A fill
    // above every percent gives null.
    for (auto it = datas.rbegin(); it != datas.rend(); ++it)
        if (it->percent >= fillAmount) return &*it;
    return nullptr;
}

bool Stamina_List::IsZeroStaminaForceRest() const {
    if (datas.empty()) {
        eng::Log::Warning("Stamina_List >> no stamina bands; a group at zero stamina is not forced to rest");
        return false;
    }
    // The last band is the one for empty stamina, given the descending order GetData relies on.
    return datas.back().isRequestForceRest;
}

}  // namespace game
