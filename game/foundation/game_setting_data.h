/*
 * Gathers the tuning numbers in one plain record that can be read and overwritten by field name.
 * Each member starts from the value written beside it, and visit then offers each one by reference
 * to a visitor, which decides which starting values survive. The record checks no ranges and no
 * relations between values, so readers get exactly what was put in. GetHealTimer is the one piece
 * of logic, choosing among six healing times by a house's size and tier, so its answer means
 * something only after those times have been filled in.
 */
#pragma once
// Every tuning number of the game: deck chances, house capacities, visitor and beast timers,
// worker speeds and multipliers, explorer and dungeon costs, camera follow rules.
#include <string>
#include <vector>

#include "game/foundation/stamina_list.h"

namespace game {

// A new tuning value needs two edits here: the member with its starting value, and a line in
// visit. With the member alone the code still compiles, but no visitor ever sees the value and it
// stays at its initializer. The initializers matter too: without them a default-initialized local
// record would hold indeterminate numbers and switches.
struct GameSettingData {
    // Rewarded requests
    bool isRewardedRequestTimerRestartInstantly = false;
    int rewardedRequestMinimumCost = 0;
    // Independent of secondAndLaterRewardedRequest below; neither value is derived from the other,
    // so a change of pace may need both edited.
    float firstRewardedRequest = 0;
    float rewardedRequestTimeOut = 0;
    float rewardedRequestChance = 0;
    int rewardedRequestPerGame = 0;
    float secondAndLaterRewardedRequest = 0;
    // Deck chances and upgrade requirements
    float L3Require = 0;
    // L3 stands before L2 here, and the P values further down run from L5 to L2, the reverse of
    // the Lv1 to Lv3 order used for houses. The struct is an aggregate, so a positional brace list
    // would have to follow this order exactly.
    float L2Require = 0;
    // The P values are separate floats that the record neither sums nor normalizes; raising one
    // lowers no other.
    float dinosaurP = 0;
    float birthP = 0;
    float stumpP = 0;
    float builderPurchaseP = 0;
    float farmerPurchaseP = 0;
    float harvesterPurchaseP = 0;
    float L5P = 0;
    float L4P = 0;
    float L3P = 0;
    float L2P = 0;
    float newHouseP = 0;
    // House capacity
    int smallHouseCapacityLv1 = 0;
    // Each level has its own capacity instead of a base and a step. Raising smallHouseCapacityLv1
    // from 2 to 3 leaves Lv2 and Lv3 as they were, so an upgrade adds room only while the data
    // keeps the levels ascending.
    int smallHouseCapacityLv2 = 0;
    int smallHouseCapacityLv3 = 0;
    int largeHouseCapacityLv1 = 0;
    int largeHouseCapacityLv2 = 0;
    int largeHouseCapacityLv3 = 0;
    // Resources and building requests
    float chanceToGatherMarble = 0;
    int adGetGemTimesPerDay = 0;
    int adGetGemAmountPerWatch = 0;
    float chanceToBuildStoneOrMarbleDecoration = 0;
    bool isUsingWorkerCapacity = false;
    bool isBuilderCanCleanStump = false;
    bool isBuilderCanCyclingRequest = false;
    int minStoneToPopStoneBuildingRequest = 0;
    int minMarbleToPopMarbleBuildingRequest = 0;
    // Healing cost and newcomers
    int healingFoodCost = 0;
    bool isUseWorkerCountInGroupForHealCost = false;
    int workerCountNeedToSpawnIAPWorker = 0;
    // A float although the name says count: it can hold 2.5, where workerCountNeedToSpawnIAPWorker
    // above holds whole numbers only.
    float secondCountNeedToSpawnIAPWorker = 0;
    int maxWorkerInitial = 0;
    float newcomerAcceptedChanceToAppearOnNextRound = 0;
    // Worded the other way round from the field above: that one is a chance to appear, this one a
    // chance not to appear, so raising both pulls in opposite directions.
    float newcomerDeclinedChanceToNotAppearOnNextRound = 0;
    // Wise men
    float wisemanCooldown = 0;
    // Min and max are stored as given. Data with a minimum of 30 and a maximum of 10 is neither
    // swapped nor rejected, so the order has to be kept in the data, here as well as in the speed
    // and reward pairs below.
    float wisemanAdditionalCooldownMin = 0;
    float wisemanAdditionalCooldownMax = 0;
    float wisemanSpeedCooldown = 0;
    // The speed cooldown has its own base, minimum and maximum; tuning the plain cooldown above
    // does not carry over.
    float wisemanSpeedAdditionalCooldownMin = 0;
    float wisemanSpeedAdditionalCooldownMax = 0;
    float wisemanTimeOut = 0;
    float wisemanChance = 0;
    // Not tied to the range below, so it need not lie inside it: 50 here with a range of 5 to 10
    // is a valid record.
    int wisemanRewardFirstTime = 0;
    int wisemanRewardMin = 0;
    int wisemanRewardMax = 0;
    int wisemanAllResourcesMinBeforePopGem = 0;
    // Starts at 0 and not at the neutral 1, as do the other multiplier fields of this record.
    // Anything multiplied by an unfilled one becomes 0 instead of staying unchanged.
    float wisemanSuperSpeedMultiplier = 0;
    float wisemanSuperSpeedTimer = 0;
    // Building costs
    float smallBuildingCostMultiplier = 0;
    float mediumBuildingCostMultiplier = 0;
    float largeBuildingCostMultiplier = 0;
    // Time is scaled apart from cost, so doubling smallBuildingCostMultiplier does not lengthen
    // the work.
    float smallBuildingTimeCostMultiplier = 0;
    float mediumBuildingTimeCostMultiplier = 0;
    float largeBuildingTimeCostMultiplier = 0;
    // Explorer, dungeon and portal
    int explorerUnlockAtWorkerCount = 0;
    // One price takes two members, this string for the currency and the number below for the
    // amount. The type does not limit the text to known currencies, so a misspelt one compiles and
    // is stored like any other.
    std::string explorerCurrencyCost;
    int explorerPrice = 0;
    // The request carries its own currency and amount, which may differ from the pair above.
    std::string explorerRequestCurrencyCost;
    int explorerRequestPrice = 0;
    float dungeonHpPlusPerArtifactCollect = 0;
    float dungeonCooldown = 0;
    int dungeonTakeDownPerDay = 0;
    int portalEntranceTakeDownCost = 0;
    // Visitors, deck pace and targets
    int maxWanderingWorker = 0;
    float timerToAddNewStep = 0;
    float timerToReEnableWorkerGroupBubble = 0;
    int stumpFinderMultiplier = 0;
    // Raiding beasts
    float aggressiveBeastSpawnTimer = 0;
    // Starts at 10 while the three condition switches below start off. The number is kept
    // whichever way aggBeastWorkerCondition is set.
    int aggBeastWorkerCount = 10;
    // The three conditions are independent flags, so none, one or several can be on at once;
    // setting one does not clear the others.
    bool aggBeastWorkerCondition = false;
    bool aggBeastHouseCondition = false;
    bool aggBeastDiscoveryCondition = false;
    // Starts at 1, so unlike workerDamageMultiplier it is not zero before any data arrives.
    float userDamageOnAggressiveBeast = 1;
    // Timers
    float iapWorkersTimer = 0;
    float merchantShowTimer = 0;
    float birthingTimer = 0;
    float healingTimer = 0;
    // GetHealTimer picks from the six values that start here; healingTimer above takes no part in
    // that choice. An unfilled value is 0, which is also the result for a tier above 2, so a zero
    // answer alone does not tell the two cases apart.
    float smallHouseHealTimePerWorkerLv1 = 0;
    float smallHouseHealTimePerWorkerLv2 = 0;
    float smallHouseHealTimePerWorkerLv3 = 0;
    // Tiers count from 0 and these names from 1, so the numbers are one apart: with
    // largeHouseHealTimePerWorkerLv2 at 4, a house that is not small and stands at tier 1 gets 4
    // seconds per worker.
    float largeHouseHealTimePerWorkerLv1 = 0;
    float largeHouseHealTimePerWorkerLv2 = 0;
    float largeHouseHealTimePerWorkerLv3 = 0;
    float repairTimer = 0;
    // Groups and farms
    int waterFallOrderBuildMax = 0;
    int maxWorkerPerGroup = 0;
    // Stored apart from maxWorkerPerGroup and not bounded by it: 5 above and 8 here are both kept.
    int maxFarmerPerGroup = 0;
    bool isFarmerCleanUpSpace = false;
    // The farm multipliers are ints, so a factor of 1.5 cannot be held; converting it stores 1,
    // which is no increase at all. stumpFinderMultiplier has the same limit.
    int farmLv2DropMultiplier = 0;
    int farmLv3DropMultiplier = 0;
    int farmLv2MaxHPMultiplier = 0;
    int farmLv3MaxHPMultiplier = 0;
    // Injury and worker motion
    bool isInjuredWhenLose = false;
    bool isAllHunterLoseToRegen = false;
    float injuredSpeedMultiplier = 0;
    float workerBaseSpeed = 0;
    float workerRandomSpeed = 0;
    float workerCarrySpeedMultiplier = 0;
    // This distance and the next start at 0.5 and 20, so they are usable before data is loaded,
    // while the speeds above start at 0.
    float facingDistanceCheck = 0.5f;
    float minSpawnDistance = 20;
    // A general factor beside the seven per-worker damage factors further down. The two are kept
    // separately and the record does not combine them.
    float workerDamageMultiplier = 0;
    // Three families of factors, for inventory, action speed and damage, repeat the same seven
    // worker suffixes in the same order. A new suffix therefore takes six lines: a member and a
    // visit call in each family.
    float workerMaxInventoryMultiplierWoodcutter = 0;
    float workerMaxInventoryMultiplierMiner = 0;
    float workerMaxInventoryMultiplierHarvester = 0;
    float workerMaxInventoryMultiplierBuilder = 0;
    float workerMaxInventoryMultiplierFarmer = 0;
    float workerMaxInventoryMultiplierHunter = 0;
    float workerMaxInventoryMultiplierExplorer = 0;
    int workerPickupCountPerLap = 0;
    float workerActionSpeedMultiplierWoodcutter = 0;
    float workerActionSpeedMultiplierMiner = 0;
    float workerActionSpeedMultiplierHarvester = 0;
    float workerActionSpeedMultiplierBuilder = 0;
    float workerActionSpeedMultiplierFarmer = 0;
    float workerActionSpeedMultiplierHunter = 0;
    float workerActionSpeedMultiplierExplorer = 0;
    float workerDamageMultiplierWoodcutter = 0;
    float workerDamageMultiplierMiner = 0;
    float workerDamageMultiplierHarvester = 0;
    float workerDamageMultiplierBuilder = 0;
    float workerDamageMultiplierFarmer = 0;
    float workerDamageMultiplierHunter = 0;
    float workerDamageMultiplierExplorer = 0;
    bool isReturnToKingWhenClearedZone = false;
    // The starting range runs from 0.15 to 0.5. Data that raises only the minimum, say to 0.6,
    // leaves it above the maximum.
    float minDropRange = 0.15f;
    float maxDropRange = 0.5f;
    // Economy, automation and interface
    int initialFood = 0;
    // Has no elements until it is filled, so a reader must check the size before taking even the
    // first tier. The tiers stay in the order the data gives them; nothing here sorts them.
    std::vector<int> totalResourcesAmountTiers;
    bool isAutomaticOrder = false;
    bool isAutomaticDelIdleWorker = false;
    float cheatBuildAllDelay = 0.1f;
    float cheatDeadAllInTimer = 1;
    // The percentage fields start as small fractions, 0.015 here and 0.2 for
    // uncuttableTreePercentage, written like the 0.25 of houseUpgradeChance. Entering 20 in place
    // of 0.2 would be a hundred times the starting value.
    float stoneBuild_discoveryPercentage = 0.015f;
    float marbleBuild_discoveryPercentage = 0.02f;
    float houseUpgradeChance = 0.25f;
    float uncuttableTreePercentage = 0.2f;
    // Shares its starting value of 0.2 with uncuttableTreePercentage, but the two are not linked
    // and do not have to add up to anything.
    float markCuttableTreeChance = 0.2f;
    float reviewManTimeToSpawn = 0;
    float reviewManStayTimer = 0;
    float iapSpeedBoostMultiplier = 0;
    float timeToHideMenu = 15;
    bool cameraFollowWorker = true;
    bool cameraFollowOnRequest = true;
    bool cameraFollowOnRequestAccepted = true;
    // Keeps its value while cameraFollowOnRequest is off, so switching the rule back on restores
    // the same number of times.
    int cameraFollowOnRequestTimes = 3;
    // Where the terms panel's privacy-policy button sends the player (an http or https address).
    std::string privacyPolicyUrl = "https://village.example.org/privacy";
    // Where the reviewer's panel sends a rating (an http or https address) and a support mail.
    std::string ratingPageUrl = "https://village.example.org/rate";
    // Holds a bare address without a mailto scheme; a caller that needs a link has to add it.
    std::string supportMailAddress = "support@village.example.org";

    // The calls follow declaration order, and each string matches its member's name. Members go
    // over as non-const references, so a visitor can write as well as read, and for the same
    // reason visit cannot be called on a const record. V has to accept bool, int, float,
    // std::string and std::vector<int>. When a member is renamed, keeping its string unchanged
    // keeps the name visitors see.
    template <class V> void visit(V& v) {
        v("isRewardedRequestTimerRestartInstantly", isRewardedRequestTimerRestartInstantly);
        v("rewardedRequestMinimumCost", rewardedRequestMinimumCost);
        v("firstRewardedRequest", firstRewardedRequest);
        v("rewardedRequestTimeOut", rewardedRequestTimeOut);
        v("rewardedRequestChance", rewardedRequestChance);
        v("rewardedRequestPerGame", rewardedRequestPerGame);
        v("secondAndLaterRewardedRequest", secondAndLaterRewardedRequest);
        v("L3Require", L3Require);
        v("L2Require", L2Require);
        v("dinosaurP", dinosaurP);
        v("birthP", birthP);
        v("stumpP", stumpP);
        v("builderPurchaseP", builderPurchaseP);
        v("farmerPurchaseP", farmerPurchaseP);
        v("harvesterPurchaseP", harvesterPurchaseP);
        v("L5P", L5P);
        v("L4P", L4P);
        v("L3P", L3P);
        v("L2P", L2P);
        v("newHouseP", newHouseP);
        v("smallHouseCapacityLv1", smallHouseCapacityLv1);
        v("smallHouseCapacityLv2", smallHouseCapacityLv2);
        v("smallHouseCapacityLv3", smallHouseCapacityLv3);
        v("largeHouseCapacityLv1", largeHouseCapacityLv1);
        v("largeHouseCapacityLv2", largeHouseCapacityLv2);
        v("largeHouseCapacityLv3", largeHouseCapacityLv3);
        v("chanceToGatherMarble", chanceToGatherMarble);
        v("adGetGemTimesPerDay", adGetGemTimesPerDay);
        v("adGetGemAmountPerWatch", adGetGemAmountPerWatch);
        v("chanceToBuildStoneOrMarbleDecoration", chanceToBuildStoneOrMarbleDecoration);
        v("isUsingWorkerCapacity", isUsingWorkerCapacity);
        v("isBuilderCanCleanStump", isBuilderCanCleanStump);
        v("isBuilderCanCyclingRequest", isBuilderCanCyclingRequest);
        v("minStoneToPopStoneBuildingRequest", minStoneToPopStoneBuildingRequest);
        v("minMarbleToPopMarbleBuildingRequest", minMarbleToPopMarbleBuildingRequest);
        v("healingFoodCost", healingFoodCost);
        v("isUseWorkerCountInGroupForHealCost", isUseWorkerCountInGroupForHealCost);
        v("workerCountNeedToSpawnIAPWorker", workerCountNeedToSpawnIAPWorker);
        v("secondCountNeedToSpawnIAPWorker", secondCountNeedToSpawnIAPWorker);
        v("maxWorkerInitial", maxWorkerInitial);
        v("newcomerAcceptedChanceToAppearOnNextRound", newcomerAcceptedChanceToAppearOnNextRound);
        v("newcomerDeclinedChanceToNotAppearOnNextRound", newcomerDeclinedChanceToNotAppearOnNextRound);
        v("wisemanCooldown", wisemanCooldown);
        v("wisemanAdditionalCooldownMin", wisemanAdditionalCooldownMin);
        v("wisemanAdditionalCooldownMax", wisemanAdditionalCooldownMax);
        v("wisemanSpeedCooldown", wisemanSpeedCooldown);
        v("wisemanSpeedAdditionalCooldownMin", wisemanSpeedAdditionalCooldownMin);
        v("wisemanSpeedAdditionalCooldownMax", wisemanSpeedAdditionalCooldownMax);
        v("wisemanTimeOut", wisemanTimeOut);
        v("wisemanChance", wisemanChance);
        v("wisemanRewardFirstTime", wisemanRewardFirstTime);
        v("wisemanRewardMin", wisemanRewardMin);
        v("wisemanRewardMax", wisemanRewardMax);
        v("wisemanAllResourcesMinBeforePopGem", wisemanAllResourcesMinBeforePopGem);
        v("wisemanSuperSpeedMultiplier", wisemanSuperSpeedMultiplier);
        v("wisemanSuperSpeedTimer", wisemanSuperSpeedTimer);
        v("smallBuildingCostMultiplier", smallBuildingCostMultiplier);
        v("mediumBuildingCostMultiplier", mediumBuildingCostMultiplier);
        v("largeBuildingCostMultiplier", largeBuildingCostMultiplier);
        v("smallBuildingTimeCostMultiplier", smallBuildingTimeCostMultiplier);
        v("mediumBuildingTimeCostMultiplier", mediumBuildingTimeCostMultiplier);
        v("largeBuildingTimeCostMultiplier", largeBuildingTimeCostMultiplier);
        v("explorerUnlockAtWorkerCount", explorerUnlockAtWorkerCount);
        // The first string in the list; a visitor that handles only numbers and switches stops
        // compiling here.
        v("explorerCurrencyCost", explorerCurrencyCost);
        v("explorerPrice", explorerPrice);
        v("explorerRequestCurrencyCost", explorerRequestCurrencyCost);
        v("explorerRequestPrice", explorerRequestPrice);
        v("dungeonHpPlusPerArtifactCollect", dungeonHpPlusPerArtifactCollect);
        v("dungeonCooldown", dungeonCooldown);
        v("dungeonTakeDownPerDay", dungeonTakeDownPerDay);
        v("portalEntranceTakeDownCost", portalEntranceTakeDownCost);
        v("maxWanderingWorker", maxWanderingWorker);
        v("timerToAddNewStep", timerToAddNewStep);
        v("timerToReEnableWorkerGroupBubble", timerToReEnableWorkerGroupBubble);
        v("stumpFinderMultiplier", stumpFinderMultiplier);
        v("aggressiveBeastSpawnTimer", aggressiveBeastSpawnTimer);
        v("aggBeastWorkerCount", aggBeastWorkerCount);
        v("aggBeastWorkerCondition", aggBeastWorkerCondition);
        v("aggBeastHouseCondition", aggBeastHouseCondition);
        v("aggBeastDiscoveryCondition", aggBeastDiscoveryCondition);
        v("userDamageOnAggressiveBeast", userDamageOnAggressiveBeast);
        v("iapWorkersTimer", iapWorkersTimer);
        v("merchantShowTimer", merchantShowTimer);
        v("birthingTimer", birthingTimer);
        v("healingTimer", healingTimer);
        // All six healing times have to reach the visitor, since GetHealTimer may return any of
        // them; one left out would stay at 0.
        v("smallHouseHealTimePerWorkerLv1", smallHouseHealTimePerWorkerLv1);
        v("smallHouseHealTimePerWorkerLv2", smallHouseHealTimePerWorkerLv2);
        v("smallHouseHealTimePerWorkerLv3", smallHouseHealTimePerWorkerLv3);
        v("largeHouseHealTimePerWorkerLv1", largeHouseHealTimePerWorkerLv1);
        v("largeHouseHealTimePerWorkerLv2", largeHouseHealTimePerWorkerLv2);
        v("largeHouseHealTimePerWorkerLv3", largeHouseHealTimePerWorkerLv3);
        v("repairTimer", repairTimer);
        v("waterFallOrderBuildMax", waterFallOrderBuildMax);
        v("maxWorkerPerGroup", maxWorkerPerGroup);
        v("maxFarmerPerGroup", maxFarmerPerGroup);
        v("isFarmerCleanUpSpace", isFarmerCleanUpSpace);
        v("farmLv2DropMultiplier", farmLv2DropMultiplier);
        v("farmLv3DropMultiplier", farmLv3DropMultiplier);
        v("farmLv2MaxHPMultiplier", farmLv2MaxHPMultiplier);
        v("farmLv3MaxHPMultiplier", farmLv3MaxHPMultiplier);
        v("isInjuredWhenLose", isInjuredWhenLose);
        v("isAllHunterLoseToRegen", isAllHunterLoseToRegen);
        v("injuredSpeedMultiplier", injuredSpeedMultiplier);
        v("workerBaseSpeed", workerBaseSpeed);
        v("workerRandomSpeed", workerRandomSpeed);
        v("workerCarrySpeedMultiplier", workerCarrySpeedMultiplier);
        v("facingDistanceCheck", facingDistanceCheck);
        v("minSpawnDistance", minSpawnDistance);
        v("workerDamageMultiplier", workerDamageMultiplier);
        v("workerMaxInventoryMultiplierWoodcutter", workerMaxInventoryMultiplierWoodcutter);
        v("workerMaxInventoryMultiplierMiner", workerMaxInventoryMultiplierMiner);
        v("workerMaxInventoryMultiplierHarvester", workerMaxInventoryMultiplierHarvester);
        v("workerMaxInventoryMultiplierBuilder", workerMaxInventoryMultiplierBuilder);
        v("workerMaxInventoryMultiplierFarmer", workerMaxInventoryMultiplierFarmer);
        v("workerMaxInventoryMultiplierHunter", workerMaxInventoryMultiplierHunter);
        v("workerMaxInventoryMultiplierExplorer", workerMaxInventoryMultiplierExplorer);
        v("workerPickupCountPerLap", workerPickupCountPerLap);
        v("workerActionSpeedMultiplierWoodcutter", workerActionSpeedMultiplierWoodcutter);
        v("workerActionSpeedMultiplierMiner", workerActionSpeedMultiplierMiner);
        v("workerActionSpeedMultiplierHarvester", workerActionSpeedMultiplierHarvester);
        v("workerActionSpeedMultiplierBuilder", workerActionSpeedMultiplierBuilder);
        v("workerActionSpeedMultiplierFarmer", workerActionSpeedMultiplierFarmer);
        v("workerActionSpeedMultiplierHunter", workerActionSpeedMultiplierHunter);
        v("workerActionSpeedMultiplierExplorer", workerActionSpeedMultiplierExplorer);
        v("workerDamageMultiplierWoodcutter", workerDamageMultiplierWoodcutter);
        v("workerDamageMultiplierMiner", workerDamageMultiplierMiner);
        v("workerDamageMultiplierHarvester", workerDamageMultiplierHarvester);
        v("workerDamageMultiplierBuilder", workerDamageMultiplierBuilder);
        v("workerDamageMultiplierFarmer", workerDamageMultiplierFarmer);
        v("workerDamageMultiplierHunter", workerDamageMultiplierHunter);
        v("workerDamageMultiplierExplorer", workerDamageMultiplierExplorer);
        v("isReturnToKingWhenClearedZone", isReturnToKingWhenClearedZone);
        v("minDropRange", minDropRange);
        v("maxDropRange", maxDropRange);
        v("initialFood", initialFood);
        // The only list in the record, so a visitor needs a way to handle std::vector<int> for
        // this one call.
        v("totalResourcesAmountTiers", totalResourcesAmountTiers);
        v("isAutomaticOrder", isAutomaticOrder);
        v("isAutomaticDelIdleWorker", isAutomaticDelIdleWorker);
        v("cheatBuildAllDelay", cheatBuildAllDelay);
        v("cheatDeadAllInTimer", cheatDeadAllInTimer);
        v("stoneBuild_discoveryPercentage", stoneBuild_discoveryPercentage);
        v("marbleBuild_discoveryPercentage", marbleBuild_discoveryPercentage);
        v("houseUpgradeChance", houseUpgradeChance);
        v("uncuttableTreePercentage", uncuttableTreePercentage);
        v("markCuttableTreeChance", markCuttableTreeChance);
        v("reviewManTimeToSpawn", reviewManTimeToSpawn);
        v("reviewManStayTimer", reviewManStayTimer);
        v("iapSpeedBoostMultiplier", iapSpeedBoostMultiplier);
        v("timeToHideMenu", timeToHideMenu);
        v("cameraFollowWorker", cameraFollowWorker);
        v("cameraFollowOnRequest", cameraFollowOnRequest);
        v("cameraFollowOnRequestAccepted", cameraFollowOnRequestAccepted);
        v("cameraFollowOnRequestTimes", cameraFollowOnRequestTimes);
        v("privacyPolicyUrl", privacyPolicyUrl);
        v("ratingPageUrl", ratingPageUrl);
        v("supportMailAddress", supportMailAddress);
    }

    // Healing seconds per worker of a house: small houses the small values, any other size the
    // large ones; tier 0 or below Lv1, 1 Lv2, 2 Lv3, above that 0.
    float GetHealTimer(const House_Facts& house) const;
};

}  // namespace game
