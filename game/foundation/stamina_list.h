/*
 * Holds the design numbers for stamina, resting and house healing, and declares the rules that
 * read them. The numbers arrive through visit, which offers each field to a visitor under its
 * name. The methods are const and take what they need of a house as House_Facts, so they keep no
 * state about any house.
 */
#pragma once
// Group stamina, rest and house healing numbers, the healer wise man and the emergency fund.
#include <string>
#include <vector>

#include "game/foundation/object_resources_data.h"
#include "game/foundation/shared_types.h"

namespace game {

// What the house operations read of a house node (its design size, upgrade tier and bed
// upgrades); the node builds it.
struct House_Facts {
    // Only Small against the rest matters to the healing rules, which ask IsSmall.
    Object_Resources_Data::ObjectSize objectSize = Object_Resources_Data::ObjectSize::Small;
    // Healing speed and upgrade cost read 1 as stone, 2 as marble and anything else as wood.
    int tier = 0;
    // While false, healingUpgradeCount is ignored and the house counts as having no upgrades.
    bool hasHealingUpgrade = false;
    int healingUpgradeCount = 0;
    bool IsSmall() const { return objectSize == Object_Resources_Data::ObjectSize::Small; }
};

// The value of a house tier: Lv1 at tier 0 or below, Lv2 at 1, Lv3 at 2, 0 above.
float ByHouseTier(int tier, float lv1, float lv2, float lv3);

// Every number starts at zero or false, so a field the visitor doesn't fill stays switched off or
// free of effect in the sums.
struct Stamina_List {
    // One band of the stamina scale. A band applies from its own percent down to the percent of
    // the next one in the list.
    struct Data {
        int staminaId = 0;
        float percent = 0;  // the band's upper fill level
        float moveSpeedPenalty = 0;
        float attackSpeedPenalty = 0;
        bool isColorChange = false;
        bool isHealPopUpBubble = false;
        // IsZeroStaminaForceRest reads this from the last band only.
        bool isRequestForceRest = false;
        template <class V> void visit(V& v) {
            v("staminaId", staminaId);
            v("percent", percent);
            v("moveSpeedPenalty", moveSpeedPenalty);
            v("attackSpeedPenalty", attackSpeedPenalty);
            v("isColorChange", isColorChange);
            v("isHealPopUpBubble", isHealPopUpBubble);
            v("isRequestForceRest", isRequestForceRest);
        }
    };
    // Stamina limits per worker group, counted in boxes. A new group needs a field here, a line in
    // visit and a case in maxStamina, or it gets the default limit.
    struct BoxData {
        int woodcutter = 0, harvester = 0, miner = 0, builder = 0, farmer = 0, hunter = 0;
        template <class V> void visit(V& v) {
            v("woodcutter", woodcutter);
            v("harvester", harvester);
            v("miner", miner);
            v("builder", builder);
            v("farmer", farmer);
            v("hunter", hunter);
        }
    };

    int staminaBoxPerRequest = 0;
    int staminaBoxRecoveryPerWorkerAdded = 0;
    bool isDynamicRestTimeCost = false;
    int restCostPerWorker = 0;
    bool isDynamicRestCost = false;
    bool isZeroStaminaWorkable = false;
    int freeStaminaRequestPerUser = 0;
    // Lv1 to Lv3 belong to tiers 0 to 2, so the level is one above the tier.
    float restTimeSmallHouseLv1 = 0, restTimeSmallHouseLv2 = 0, restTimeSmallHouseLv3 = 0;
    float restTimeLargeHouseLv1 = 0, restTimeLargeHouseLv2 = 0, restTimeLargeHouseLv3 = 0;
    float restTimeFormula1 = 0, restTimeFormula2 = 0;
    bool isUsingHouseQueuing = false;
    int houseMaxQueuing = 0;
    int wisemanHealerMaxHealCount = 0;
    float wisemanHealerTimerToSpawn1stTime = 0;
    float wisemanHealerTimerToSpawn = 0;
    int maxWisemanPerGame = 0;
    float wisemanTimerPerSpawn = 0;
    // Numbered against the tier argument of GetStaminaHint: tier 0 shows Lv5, tier 4 shows Lv1,
    // and any other value shows Lv0.
    std::string staminaHintLv5, staminaHintLv4, staminaHintLv3, staminaHintLv2, staminaHintLv1, staminaHintLv0;
    // Capacity of a house without upgrades, before anything is carried over from earlier tiers.
    int maxHealPerRound_Base = 0;
    // Used twice: as the cap on the upgrades counted in the current tier, and as the number
    // credited for each earlier tier.
    int houseHealingMaxUpgradePerTier = 0;
    // When true, every tier starts again from maxHealPerRound_Base; when false, tiers 1 and 2 keep
    // the earlier tiers' bonuses.
    bool isResetCapacityWhenChangeTier = false;
    int smallHouseMaxHealPerRoundBonusPerUpgrade = 0, largeHouseMaxHealPerRoundBonusPerUpgrade = 0;
    float healSpeed_House_Wood = 0, healSpeed_House_Stone = 0, healSpeed_House_Marble = 0;
    // Added to the material's base speed once per upgrade owned.
    float smallHouseHealSpeedBonusPerUpgrade = 0, largeHouseHealSpeedBonusPerUpgrade = 0;
    // These multipliers are chosen by the house's material and by how many upgrades it owns; the
    // Lv2 one applies to the first purchase.
    float woodHouseUpgradeCostLv2Multiplier = 0, woodHouseUpgradeCostLv3Multiplier = 0;
    float stoneHouseUpgradeCostLv2Multiplier = 0, stoneHouseUpgradeCostLv3Multiplier = 0;
    float marbleHouseUpgradeCostLv2Multiplier = 0, marbleHouseUpgradeCostLv3Multiplier = 0;
    // Must be listed from the highest percent to the lowest, because GetData searches from the end
    // and the last entry is taken as the empty band.
    std::vector<Data> datas;
    BoxData boxDatas;
    float emergencyFundCooldown = 0;
    bool isEmergencyFundCheckRedIcon = false;
    bool isEmergencyFundCheckCostNotEnough = false;
    bool isEmergencyFundCheckAllHouseFull = false;
    bool isEmergencyFundCheckWisemanAmount = false;
    bool isEmergencyFundSpawnBothWiseman = false;
    float emergencyFundPlayerStuckDuration = 0;
    int gemCostToLv2 = 0, gemCostToLv3 = 0;

    // The strings are the keys a visitor sees, so renaming one changes the data format even if the
    // member keeps its name. A new field needs a line here to be visited at all.
    template <class V> void visit(V& v) {
        v("staminaBoxPerRequest", staminaBoxPerRequest);
        v("staminaBoxRecoveryPerWorkerAdded", staminaBoxRecoveryPerWorkerAdded);
        v("isDynamicRestTimeCost", isDynamicRestTimeCost);
        v("restCostPerWorker", restCostPerWorker);
        v("isDynamicRestCost", isDynamicRestCost);
        v("isZeroStaminaWorkable", isZeroStaminaWorkable);
        v("freeStaminaRequestPerUser", freeStaminaRequestPerUser);
        v("restTimeSmallHouseLv1", restTimeSmallHouseLv1);
        v("restTimeSmallHouseLv2", restTimeSmallHouseLv2);
        v("restTimeSmallHouseLv3", restTimeSmallHouseLv3);
        v("restTimeLargeHouseLv1", restTimeLargeHouseLv1);
        v("restTimeLargeHouseLv2", restTimeLargeHouseLv2);
        v("restTimeLargeHouseLv3", restTimeLargeHouseLv3);
        v("restTimeFormula1", restTimeFormula1);
        v("restTimeFormula2", restTimeFormula2);
        v("isUsingHouseQueuing", isUsingHouseQueuing);
        v("houseMaxQueuing", houseMaxQueuing);
        v("wisemanHealerMaxHealCount", wisemanHealerMaxHealCount);
        v("wisemanHealerTimerToSpawn1stTime", wisemanHealerTimerToSpawn1stTime);
        v("wisemanHealerTimerToSpawn", wisemanHealerTimerToSpawn);
        v("maxWisemanPerGame", maxWisemanPerGame);
        v("wisemanTimerPerSpawn", wisemanTimerPerSpawn);
        v("staminaHintLv5", staminaHintLv5);
        v("staminaHintLv4", staminaHintLv4);
        v("staminaHintLv3", staminaHintLv3);
        v("staminaHintLv2", staminaHintLv2);
        v("staminaHintLv1", staminaHintLv1);
        v("staminaHintLv0", staminaHintLv0);
        v("maxHealPerRound_Base", maxHealPerRound_Base);
        v("houseHealingMaxUpgradePerTier", houseHealingMaxUpgradePerTier);
        v("isResetCapacityWhenChangeTier", isResetCapacityWhenChangeTier);
        v("smallHouseMaxHealPerRoundBonusPerUpgrade", smallHouseMaxHealPerRoundBonusPerUpgrade);
        v("largeHouseMaxHealPerRoundBonusPerUpgrade", largeHouseMaxHealPerRoundBonusPerUpgrade);
        v("healSpeed_House_Wood", healSpeed_House_Wood);
        v("healSpeed_House_Stone", healSpeed_House_Stone);
        v("healSpeed_House_Marble", healSpeed_House_Marble);
        v("smallHouseHealSpeedBonusPerUpgrade", smallHouseHealSpeedBonusPerUpgrade);
        v("largeHouseHealSpeedBonusPerUpgrade", largeHouseHealSpeedBonusPerUpgrade);
        v("woodHouseUpgradeCostLv2Multiplier", woodHouseUpgradeCostLv2Multiplier);
        v("woodHouseUpgradeCostLv3Multiplier", woodHouseUpgradeCostLv3Multiplier);
        v("stoneHouseUpgradeCostLv2Multiplier", stoneHouseUpgradeCostLv2Multiplier);
        v("stoneHouseUpgradeCostLv3Multiplier", stoneHouseUpgradeCostLv3Multiplier);
        v("marbleHouseUpgradeCostLv2Multiplier", marbleHouseUpgradeCostLv2Multiplier);
        v("marbleHouseUpgradeCostLv3Multiplier", marbleHouseUpgradeCostLv3Multiplier);
        v("datas", datas);
        v("boxDatas", boxDatas);
        v("emergencyFundCooldown", emergencyFundCooldown);
        v("isEmergencyFundCheckRedIcon", isEmergencyFundCheckRedIcon);
        v("isEmergencyFundCheckCostNotEnough", isEmergencyFundCheckCostNotEnough);
        v("isEmergencyFundCheckAllHouseFull", isEmergencyFundCheckAllHouseFull);
        v("isEmergencyFundCheckWisemanAmount", isEmergencyFundCheckWisemanAmount);
        v("isEmergencyFundSpawnBothWiseman", isEmergencyFundSpawnBothWiseman);
        v("emergencyFundPlayerStuckDuration", emergencyFundPlayerStuckDuration);
        v("gemCostToLv2", gemCostToLv2);
        v("gemCostToLv3", gemCostToLv3);
    }

    // Never 0 for a group without its own field; a listed group returns its design number
    // unchanged, which may be 0.
    int maxStamina(Worker_Group_Type workerGroupClass) const;
    // A tier above 2 has no rest time and gives 0.
    float GetHealTimer(const House_Facts& house) const;
    std::string GetStaminaHint(int tier) const;
    // Base capacity plus the bonus of the upgrades owned, capped per tier.
    int GetMaxHealPerRound(const House_Facts& house) const;
    // Depends on size and tier alone; the upgrades a house owns don't change it.
    int GetFullCapacityOfCurrentTier(const House_Facts& house) const;
    int GetCapacityPerUpgrade(const House_Facts& house) const;
    float GetHealingSpeed(const House_Facts& house) const;
    // A result of 0 means that no upgrade is left to price, so it shouldn't be read as a free one.
    float GetCostMultiplier(const House_Facts& house) const;
    // fillAmount uses the same scale as Data::percent. The pointer refers into datas and lasts
    // until that list changes; null means no band reaches the fill level.
    const Data* GetData(float fillAmount) const;
    // An empty band list (a designer's gap) logs and answers false.
    bool IsZeroStaminaForceRest() const;

private:
    // Shared start of both capacity methods, so the carry-over rule between tiers is kept in one
    // place.
    int BaseCapacity(const House_Facts& house) const;
};

}  // namespace game
