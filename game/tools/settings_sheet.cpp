// The sheet "Game_Settings": one row per tuning number of GameSettingData, by key.
#include "engine/core/log.h"
#include "game/tools/design_sheet_export.h"
#include "game/tools/sheet_sync.h"

namespace game {
using namespace design_sheets;

namespace {

using K = Cell_Kind;
using G = GameSettingData;

// Makes an entry whose sheet key is the member's own name: SAME(K::Whole, healingFoodCost) becomes
// {"healingFoodCost", K::Whole, &G::healingFoodCost}. Renaming such a member therefore renames its
// key too, and the row in the sheet has to follow. Members whose key is worded differently are
// written out in full. The macro is needed only for the table below and is undefined after it.
#define SAME(kind, name) {#name, kind, &G::name}

// The one table that ties sheet keys to members of GameSettingData. ParseGameSettings reads
// through it and ExportSettingsSheet writes through it, so a new setting needs one entry here to
// work in both directions, and the two cannot drift apart in key or kind. The five pile tiers are
// not in it, because they are elements of one list and an entry points to a whole member; both
// functions handle them separately.
const std::vector<Key_Field<G>>& Settings() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The key need not resemble the member: "Worker Max Inventory Multiplier (Food)" fills
    // the Harvester member, "(Stone)" the Miner one and "(Wood)" the Woodcutter one. The kind
    // cannot be told from the wording either, as "Rewarded Request Chance" is a Percent but "House
    // Upgrade Chance" a Decimal. The keys are part of the sheet's format, odd spellings included,
    // so a key changed here must be changed in the sheet as well.
    static const std::vector<Key_Field<G>> fields = {
        {"Rewarded Request Timer Restart Instantly", K::Flag, &G::isRewardedRequestTimerRestartInstantly},
        {"Rewarded Request Minimum Cost", K::Whole, &G::rewardedRequestMinimumCost},
        {"First Rewarded Request Cooldown", K::Decimal, &G::firstRewardedRequest},
        {"Rewarded Request Time Out", K::Decimal, &G::rewardedRequestTimeOut},
        {"Rewarded Request Chance", K::Percent, &G::rewardedRequestChance},
        {"Rewarded Request Per Game", K::Whole, &G::rewardedRequestPerGame},
        {"Second And Later Rewarded Request Cooldown", K::Decimal, &G::secondAndLaterRewardedRequest},
        SAME(K::Decimal, iapSpeedBoostMultiplier),
        {"Reviewman Stay Timer", K::Decimal, &G::reviewManStayTimer},
        {"Reviewman Cooldown", K::Decimal, &G::reviewManTimeToSpawn},
        SAME(K::Decimal, L3Require), SAME(K::Decimal, L2Require), SAME(K::Decimal, dinosaurP),
        SAME(K::Decimal, birthP), SAME(K::Decimal, stumpP), SAME(K::Decimal, builderPurchaseP),
        SAME(K::Decimal, farmerPurchaseP), SAME(K::Decimal, harvesterPurchaseP), SAME(K::Decimal, L5P),
        SAME(K::Decimal, L4P), SAME(K::Decimal, L3P), SAME(K::Decimal, L2P), SAME(K::Decimal, newHouseP),
        SAME(K::Whole, smallHouseCapacityLv1), SAME(K::Whole, smallHouseCapacityLv2),
        SAME(K::Whole, smallHouseCapacityLv3), SAME(K::Whole, largeHouseCapacityLv1),
        SAME(K::Whole, largeHouseCapacityLv2), SAME(K::Whole, largeHouseCapacityLv3),
        SAME(K::Decimal, chanceToGatherMarble),
        SAME(K::Whole, adGetGemTimesPerDay), SAME(K::Whole, adGetGemAmountPerWatch),
        {"Chance To Build Stone Or Marble Decoration", K::Percent, &G::chanceToBuildStoneOrMarbleDecoration},
        SAME(K::Flag, isUsingWorkerCapacity), SAME(K::Flag, isBuilderCanCleanStump),
        SAME(K::Flag, isBuilderCanCyclingRequest),
        SAME(K::Whole, minStoneToPopStoneBuildingRequest), SAME(K::Whole, minMarbleToPopMarbleBuildingRequest),
        SAME(K::Whole, healingFoodCost),
        SAME(K::Flag, isUseWorkerCountInGroupForHealCost),
        SAME(K::Whole, workerCountNeedToSpawnIAPWorker),
        SAME(K::Decimal, secondCountNeedToSpawnIAPWorker),
        SAME(K::Whole, maxWorkerInitial),
        SAME(K::Decimal, newcomerAcceptedChanceToAppearOnNextRound),
        SAME(K::Decimal, newcomerDeclinedChanceToNotAppearOnNextRound), SAME(K::Decimal, wisemanCooldown),
        SAME(K::Decimal, wisemanAdditionalCooldownMin), SAME(K::Decimal, wisemanAdditionalCooldownMax),
        SAME(K::Decimal, wisemanSpeedCooldown), SAME(K::Decimal, wisemanSpeedAdditionalCooldownMin),
        SAME(K::Decimal, wisemanSpeedAdditionalCooldownMax), SAME(K::Decimal, wisemanTimeOut),
        SAME(K::Decimal, wisemanChance),
        SAME(K::Whole, wisemanRewardFirstTime), SAME(K::Whole, wisemanRewardMin), SAME(K::Whole, wisemanRewardMax),
        SAME(K::Whole, wisemanAllResourcesMinBeforePopGem),
        SAME(K::WholeAsDecimal, wisemanSuperSpeedMultiplier), SAME(K::WholeAsDecimal, wisemanSuperSpeedTimer),
        SAME(K::Decimal, smallBuildingCostMultiplier), SAME(K::Decimal, mediumBuildingCostMultiplier),
        SAME(K::Decimal, largeBuildingCostMultiplier), SAME(K::Decimal, smallBuildingTimeCostMultiplier),
        SAME(K::Decimal, mediumBuildingTimeCostMultiplier), SAME(K::Decimal, largeBuildingTimeCostMultiplier),
        SAME(K::Whole, explorerUnlockAtWorkerCount),
        SAME(K::Text, explorerCurrencyCost),
        SAME(K::Whole, explorerPrice),
        SAME(K::Text, explorerRequestCurrencyCost),
        SAME(K::Whole, explorerRequestPrice),
        SAME(K::Decimal, dungeonHpPlusPerArtifactCollect), SAME(K::Decimal, dungeonCooldown),
        SAME(K::Whole, dungeonTakeDownPerDay), SAME(K::Whole, portalEntranceTakeDownCost),
        SAME(K::Whole, maxWanderingWorker),
        SAME(K::Decimal, timerToAddNewStep), SAME(K::Decimal, timerToReEnableWorkerGroupBubble),
        SAME(K::Whole, stumpFinderMultiplier),
        SAME(K::Decimal, aggressiveBeastSpawnTimer),
        SAME(K::Whole, aggBeastWorkerCount),
        SAME(K::Flag, aggBeastWorkerCondition), SAME(K::Flag, aggBeastHouseCondition),
        SAME(K::Flag, aggBeastDiscoveryCondition),
        SAME(K::Decimal, userDamageOnAggressiveBeast), SAME(K::Decimal, iapWorkersTimer),
        SAME(K::Decimal, merchantShowTimer), SAME(K::Decimal, birthingTimer),
        SAME(K::Decimal, smallHouseHealTimePerWorkerLv1), SAME(K::Decimal, smallHouseHealTimePerWorkerLv2),
        SAME(K::Decimal, smallHouseHealTimePerWorkerLv3), SAME(K::Decimal, largeHouseHealTimePerWorkerLv1),
        SAME(K::Decimal, largeHouseHealTimePerWorkerLv2), SAME(K::Decimal, largeHouseHealTimePerWorkerLv3),
        SAME(K::Decimal, repairTimer),
        SAME(K::Whole, waterFallOrderBuildMax),
        {"Max Worker Group Size", K::Whole, &G::maxWorkerPerGroup},
        {"Max Farmer Group Size", K::Whole, &G::maxFarmerPerGroup},
        {"Is Farmer Clean Up", K::Flag, &G::isFarmerCleanUpSpace},
        SAME(K::Whole, farmLv2DropMultiplier), SAME(K::Whole, farmLv3DropMultiplier),
        SAME(K::Whole, farmLv2MaxHPMultiplier), SAME(K::Whole, farmLv3MaxHPMultiplier),
        SAME(K::Flag, isInjuredWhenLose), SAME(K::Flag, isAllHunterLoseToRegen),
        SAME(K::Decimal, injuredSpeedMultiplier),
        {"Worker Base Speed", K::Decimal, &G::workerBaseSpeed},
        {"Worker Random Speed", K::Decimal, &G::workerRandomSpeed},
        {"Worker Carry Speed", K::Decimal, &G::workerCarrySpeedMultiplier},
        {"Worker Damage Multiplyer", K::Decimal, &G::workerDamageMultiplier},
        {"Worker Max Inventory Multiplier (Builder)", K::Decimal, &G::workerMaxInventoryMultiplierBuilder},
        {"Worker Max Inventory Multiplier (Farmer)", K::Decimal, &G::workerMaxInventoryMultiplierFarmer},
        {"Worker Max Inventory Multiplier (Food)", K::Decimal, &G::workerMaxInventoryMultiplierHarvester},
        {"Worker Max Inventory Multiplier (Hunter)", K::Decimal, &G::workerMaxInventoryMultiplierHunter},
        {"Worker Max Inventory Multiplier (Stone)", K::Decimal, &G::workerMaxInventoryMultiplierMiner},
        {"Worker Max Inventory Multiplier (Wood)", K::Decimal, &G::workerMaxInventoryMultiplierWoodcutter},
        {"Worker Max Inventory Multiplier (Explorer)", K::Decimal, &G::workerMaxInventoryMultiplierExplorer},
        SAME(K::Decimal, workerActionSpeedMultiplierBuilder), SAME(K::Decimal, workerActionSpeedMultiplierFarmer),
        SAME(K::Decimal, workerActionSpeedMultiplierHarvester), SAME(K::Decimal, workerActionSpeedMultiplierHunter),
        SAME(K::Decimal, workerActionSpeedMultiplierMiner), SAME(K::Decimal, workerActionSpeedMultiplierWoodcutter),
        SAME(K::Decimal, workerActionSpeedMultiplierExplorer), SAME(K::Decimal, workerDamageMultiplierBuilder),
        SAME(K::Decimal, workerDamageMultiplierFarmer), SAME(K::Decimal, workerDamageMultiplierHarvester),
        SAME(K::Decimal, workerDamageMultiplierHunter), SAME(K::Decimal, workerDamageMultiplierMiner),
        SAME(K::Decimal, workerDamageMultiplierWoodcutter), SAME(K::Decimal, workerDamageMultiplierExplorer),
        {"Worker Pickup Count per Lap", K::Whole, &G::workerPickupCountPerLap},
        {"Is Return to King When Cleared Zone", K::Flag, &G::isReturnToKingWhenClearedZone},
        {"Min Drop Range", K::Decimal, &G::minDropRange},
        {"Max Drop Range", K::Decimal, &G::maxDropRange},
        {"Initial Food", K::Whole, &G::initialFood},
        {"Stone Build Discovery Percentage", K::Decimal, &G::stoneBuild_discoveryPercentage},
        {"Marble Build Discovery Percentage", K::Decimal, &G::marbleBuild_discoveryPercentage},
        {"House Upgrade Chance", K::Decimal, &G::houseUpgradeChance},
        {"Uncuttable Tree Percentage", K::Decimal, &G::uncuttableTreePercentage},
        {"Chance To Cuttable", K::Decimal, &G::markCuttableTreeChance},
        {"Timer to Hide Panel", K::Decimal, &G::timeToHideMenu},
        {"Camara Follow Worker", K::Flag, &G::cameraFollowWorker},
        {"Camera Follow on Request", K::Flag, &G::cameraFollowOnRequest},
        {"Camera Follow on Accepted Request", K::Flag, &G::cameraFollowOnRequestAccepted},
        {"Camera Follow on Request X Times", K::Whole, &G::cameraFollowOnRequestTimes},
        {"Privacy Policy Address", K::Text, &G::privacyPolicyUrl},
        {"Rating Page Address", K::Text, &G::ratingPageUrl},
        {"Support Mail Address", K::Text, &G::supportMailAddress},
    };
    return fields;
}

#undef SAME

// The common start of the five tier keys, used by both reading and writing. The space at its end
// matters: with the number 1 added, the key is "Pile Resource Amount Tier 1". The number is
// appended as a std::string, which makes the plus sign join text and not move the pointer.
constexpr const char* kPileTier = "Pile Resource Amount Tier ";

}  // namespace

// Fills the settings in place from the sheet's "Key" and "Value" columns, first the single values
// through the table and then the pile tiers by their numbered keys.
void Sheet_Sync::ParseGameSettings(const Sheet& sheet) {
    eng::Log::Info("ParseGameSettings");
    // A sheet without a block under "Key" leaves here before anything is touched, so the present
    // settings, tiers included, stay as they are. Without this return the clear below would empty
    // the tiers even for a blank sheet.
    if (Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "Key").empty()) return;
    // A reference, not a copy: what is read below goes straight into the shared game settings,
    // with no separate step to commit it.
    GameSettingData& g = game_Settings->gameSettingData;
    ReadKeyed(sheet, Settings(), g);
    // Needed because the tiers are appended. Without it a second sync would leave ten of them, and
    // the export accepts exactly five.
    g.totalResourcesAmountTiers.clear();
    // Tier numbers run from 1 to 5 while the list counts from 0, so the value under "Tier 3" ends
    // up at index 2. Each tier is fetched by its key, and the order in the list comes from this
    // loop, not from where the rows stand in the sheet.
    for (int i = 1; i <= 5; ++i)
        g.totalResourcesAmountTiers.push_back(KeyedRow(sheet, "Key", kPileTier + std::to_string(i)).ParseInt("Value", 0));
}

namespace design_sheets {

// The reverse of ParseGameSettings: the header, then the table's settings, then the five tier
// rows, all in one two-column sheet. The settings are only read, and the rows are appended to the
// workbook's own table.
void ExportSettingsSheet(const Game_Settings& settings, Workbook& out) {
    const GameSettingData& g = settings.gameSettingData;
    Table& t = out["Game_Settings"];
    // The reader finds its columns by these two titles, so they must match the "Key" and "Value"
    // it asks for.
    t.push_back({"Key", "Value"});
    WriteKeyed(Settings(), g, t);
    // The reader asks for tiers 1 to 5 and nothing else. With fewer, the loop below would index
    // past the end of the list, and with more, the extra ones would be dropped without notice, so
    // any other count is refused. By this point the header and the keyed rows are already in the
    // workbook, so a caller that catches the exception holds a sheet without its tiers.
    if (g.totalResourcesAmountTiers.size() != 5)
        throw std::invalid_argument("totalResourcesAmountTiers needs exactly five tiers for its sheet rows");
    // Index 0 is written as tier 1 and index 4 as tier 5, the same shift by one that the reader
    // undoes.
    for (int i = 0; i < 5; ++i) t.push_back({kPileTier + std::to_string(i + 1), Text(g.totalResourcesAmountTiers[i])});
}

}  // namespace design_sheets
}  // namespace game
