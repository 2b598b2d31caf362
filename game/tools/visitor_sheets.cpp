// The visitors' and the day-by-day progression's sheets: "Wiseman_Request_List",
// "Merchant_Request_List", "Stamina_List" and "Unlock_List".
#include <cctype>
#include <cstdio>

#include "engine/core/log.h"
#include "game/tools/design_sheet_export.h"
#include "game/tools/sheet_sync.h"

namespace game {
using namespace design_sheets;

namespace {

using K = Cell_Kind;
using S = Stamina_List;

// Ties each key of the settings table to its cell kind and its field. ParseStaminaList reads
// through this table and ExportVisitorSheets writes through it, so one new entry serves both
// directions. The keys are the text in the sheet's Key column, so changing one here means changing
// it in the sheets as well. The table is built on the first call and shared afterwards.
const std::vector<Key_Field<S>>& StaminaSettings() {
    static const std::vector<Key_Field<S>> fields = {
        {"Stamina box per request", K::Whole, &S::staminaBoxPerRequest},
        {"Stamina box recovery when worker added", K::Whole, &S::staminaBoxRecoveryPerWorkerAdded},
        {"Dynamic Rest Time Cost", K::Flag, &S::isDynamicRestTimeCost},
        {"Rest Cost (per worker)", K::Whole, &S::restCostPerWorker},
        {"Dynamic Rest Cost", K::Flag, &S::isDynamicRestCost},
        {"isZeroStaminaWorkable", K::Flag, &S::isZeroStaminaWorkable},
        {"freeStaminaRequestPerUser", K::Whole, &S::freeStaminaRequestPerUser},
        {"RestTime_SmallHouse_Lv1", K::WholeAsDecimal, &S::restTimeSmallHouseLv1},
        {"RestTime_SmallHouse_Lv2", K::WholeAsDecimal, &S::restTimeSmallHouseLv2},
        {"RestTime_SmallHouse_Lv3", K::WholeAsDecimal, &S::restTimeSmallHouseLv3},
        {"RestTime_LargeHouse_Lv1", K::WholeAsDecimal, &S::restTimeLargeHouseLv1},
        {"RestTime_LargeHouse_Lv2", K::WholeAsDecimal, &S::restTimeLargeHouseLv2},
        {"RestTime_LargeHouse_Lv3", K::WholeAsDecimal, &S::restTimeLargeHouseLv3},
        {"RestTimeFormula1", K::Decimal, &S::restTimeFormula1},
        {"RestTimeFormula2", K::Decimal, &S::restTimeFormula2},
        {"isUsingHouseQueuing", K::Flag, &S::isUsingHouseQueuing},
        {"houseMaxQueuing", K::Whole, &S::houseMaxQueuing},
        {"wisemanHealerMaxHealCount", K::Whole, &S::wisemanHealerMaxHealCount},
        {"wisemanHealerTimerToSpawn1stTime", K::Decimal, &S::wisemanHealerTimerToSpawn1stTime},
        {"wisemanHealerTimerToSpawn", K::Decimal, &S::wisemanHealerTimerToSpawn},
        {"maxWisemanPerGame", K::Whole, &S::maxWisemanPerGame},
        {"wisemanTimerPerSpawn", K::Decimal, &S::wisemanTimerPerSpawn},
        {"maxHealPerRound_Base", K::Whole, &S::maxHealPerRound_Base},
        {"houseHealingMaxUpgradePerTier", K::Whole, &S::houseHealingMaxUpgradePerTier},
        {"isResetCapacityWhenChangeTier", K::Flag, &S::isResetCapacityWhenChangeTier},
        {"smallHouseMaxHealPerRoundBonusPerUpgrade", K::Whole, &S::smallHouseMaxHealPerRoundBonusPerUpgrade},
        {"largeHouseMaxHealPerRoundBonusPerUpgrade", K::Whole, &S::largeHouseMaxHealPerRoundBonusPerUpgrade},
        {"healSpeed_House_Wood", K::Percent, &S::healSpeed_House_Wood},
        {"healSpeed_House_Stone", K::Percent, &S::healSpeed_House_Stone},
        {"healSpeed_House_Marble", K::Percent, &S::healSpeed_House_Marble},
        {"smallHouseHealSpeedBonusPerUpgrade", K::Percent, &S::smallHouseHealSpeedBonusPerUpgrade},
        {"largeHouseHealSpeedBonusPerUpgrade", K::Percent, &S::largeHouseHealSpeedBonusPerUpgrade},
        {"woodHouseUpgradeCostLv2Multiplier", K::Percent, &S::woodHouseUpgradeCostLv2Multiplier},
        {"woodHouseUpgradeCostLv3Multiplier", K::Percent, &S::woodHouseUpgradeCostLv3Multiplier},
        {"stoneHouseUpgradeCostLv2Multiplier", K::Percent, &S::stoneHouseUpgradeCostLv2Multiplier},
        {"stoneHouseUpgradeCostLv3Multiplier", K::Percent, &S::stoneHouseUpgradeCostLv3Multiplier},
        {"marbleHouseUpgradeCostLv2Multiplier", K::Percent, &S::marbleHouseUpgradeCostLv2Multiplier},
        {"marbleHouseUpgradeCostLv3Multiplier", K::Percent, &S::marbleHouseUpgradeCostLv3Multiplier},
        {"emergencyFundCooldown", K::Decimal, &S::emergencyFundCooldown},
        {"isEmergencyFundCheckRedIcon", K::Flag, &S::isEmergencyFundCheckRedIcon},
        {"isEmergencyFundCheckCostNotEnough", K::Flag, &S::isEmergencyFundCheckCostNotEnough},
        {"isEmergencyFundCheckAllHouseFull", K::Flag, &S::isEmergencyFundCheckAllHouseFull},
        {"isEmergencyFundCheckWisemanAmount", K::Flag, &S::isEmergencyFundCheckWisemanAmount},
        {"isEmergencyFundSpawnBothWiseman", K::Flag, &S::isEmergencyFundSpawnBothWiseman},
        {"emergencyFundPlayerStuckDuration", K::Decimal, &S::emergencyFundPlayerStuckDuration},
        {"gemCostToLv2", K::Whole, &S::gemCostToLv2},
        {"gemCostToLv3", K::Whole, &S::gemCostToLv3},
    };
    return fields;
}

// Pairs a worker class's name in the "Stamina Box" column with the member that holds its maximum,
// so that import and export go through the same six entries.
struct Box_Class {
    const char* name;
    int S::BoxData::*field;
};
constexpr Box_Class kBoxClasses[] = {{"Woodcutter", &S::BoxData::woodcutter}, {"Harvester", &S::BoxData::harvester},
                                     {"Miner", &S::BoxData::miner},           {"Builder", &S::BoxData::builder},
                                     {"Farmer", &S::BoxData::farmer},         {"Hunter", &S::BoxData::hunter}};

// The accepted feature names, in capitals because ParseUnlockList compares them with the
// capitalised key. Its error text spells out the same names, so a new feature has to be added in
// both places.
constexpr const char* kFeatures[] = {"STAMINA", "EXPLORER", "IAP",  "MINER",    "BOAR",  "THRONE",
                                     "MUSEUM",  "MAP",      "DUNGEON", "TREASURE", "PORTAL"};

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, and a plain char outside ASCII may
    // be negative, hence the step through unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The tier's fill level is written in percent and kept as a fraction; a value at or below 0 is
// kept as written.
float TierPercent(const Row& r) {
    // For example 35 becomes 0.35, while 0 and -1 stay as they are. TierPercentText undoes this
    // for the export, so the two must change together.
    const float p = ParsePercent(r, "Percent");
    return p > 0 ? p / 100.f : p;
}

// The shortest text that TierPercent reads back as exactly `fraction`.
std::string TierPercentText(float fraction) {
    // TierPercent does not divide such values, so they must not be multiplied here either.
    if (fraction <= 0) return Text(fraction);
    // Tries 0 decimals first and up to 11 at the end. For 0.125 the first try gives "12", which
    // reads back as 0.12 and is dropped; the second gives "12.5", which reads back as 0.125 and is
    // returned.
    for (int digits = 1; digits <= 12; ++digits) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.*f", digits - 1, static_cast<double>(fraction) * 100.0);
        float c = 0;
        // The candidate goes through the same division by 100.f as in TierPercent and is compared
        // exactly, so an export followed by an import does not shift the tier's threshold by a
        // rounding error.
        if (Wrenlow::Gdd::ReadDecimal(buf, c) && c > 0 && c / 100.f == fraction) return buf;
    }
    // Stops the export rather than writing a percent that would be read back as another value.
    throw std::invalid_argument("stamina tier percent " + Text(fraction) + " has no exact percent text");
}

}  // namespace

// Replaces the whole list with one entry per Reward_Type block. The currency and the two worker
// types are turned from names into typed values here, and ExportVisitorSheets writes them back
// through NameOf.
void Sheet_Sync::ParseWisemanRequestList(const Sheet& sheet) {
    eng::Log::Info("ParseWisemanRequestList");
    auto& list = game_Database->wiseman_Request_List.datas;
    list.clear();
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "Reward_Type")) {
        // The block only supplies the key; the values come from the row found by that key. The
        // result is dereferenced unchecked, which relies on the key having come from this same
        // sheet and column.
        const Row r = *sheet.RowWhere("Reward_Type", block.ParseString("Reward_Type"));
        Wiseman_Request_List::Data d;
        d.rewardType = ParseCurrencyName(r, "Reward_Type");
        d.baseAmount = r.ParseFloat("Base_Amount", 0);
        d.workerType1 = ParseWorkerTypeName(r, "Worker_Type_1");
        d.workerType2 = ParseWorkerTypeName(r, "Worker_Type_2");
        d.base_Pow = r.ParseFloat("Base_Pow", 0);
        list.push_back(d);
    }
}

void Sheet_Sync::ParseMerchantRequestList(const Sheet& sheet) {
    eng::Log::Info("ParseMerchantRequestList");
    auto& list = game_Database->merchant_Request.datas;
    list.clear();
    // The values are given by position, so their order must follow the member order of the list's
    // entry type. Worker and cost type stay plain text here, unlike in the wiseman list.
    for (const Row& r : NumberedRows(sheet, "id", 1))
        list.push_back({r.ParseInt("id", 0), r.ParseString("workerType"), r.ParseString("costType"),
                        r.ParseFloat("initialCost", 0)});
}

// Reads three tables that share one sheet: the keyed settings, the numbered tiers and the box
// maximum per worker class. Each is found by its own column title ("Key", "Stamina Id", "Stamina
// Box"), so the import does not depend on the columns at which the export places them.
void Sheet_Sync::ParseStaminaList(const Sheet& sheet) {
    eng::Log::Info("ParseStaminaList");
    Stamina_List& s = game_Database->stamina_List;
    // A sheet without any Key block leaves the settings already in the database untouched, whereas
    // the tiers and boxes below are replaced in either case.
    if (!Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "Key").empty()) ReadKeyed(sheet, StaminaSettings(), s);
    s.datas.clear();
    int n = 1;
    for (const Row& r : NumberedRows(sheet, "Stamina Id", 1)) {
        eng::Log::Info("(Stamina Tier) keyValue: " + std::to_string(n++));
        // Only the tier's own percent goes through TierPercent and becomes a fraction. The two
        // penalties are stored just as ParsePercent returns them, and the export writes them
        // without scaling.
        s.datas.push_back({r.ParseInt("Stamina Id", 0), TierPercent(r), ParsePercent(r, "Move Speed Penalty"),
                           ParsePercent(r, "Attack Speed Penalty"), r.ParseBool("Color Change"),
                           r.ParseBool("Heal Pop Up Bubble"), r.ParseBool("Request Force Rest")});
    }
    s.boxDatas = {};
    // Looks up one row per worker class by name, so the order of the rows in the sheet does not
    // matter.
    for (const Box_Class& c : kBoxClasses) s.boxDatas.*c.field = ParseCount(KeyedRow(sheet, "Stamina Box", c.name), "Max");
}

// Builds one entry per feature block: the block gives the texts and the switch, and its rows give
// the notifications. A key is checked against the known features and the entries read so far
// before anything is stored for it.
void Sheet_Sync::ParseUnlockList(const Sheet& sheet) {
    eng::Log::Info("ParseUnlockList");
    auto& list = game_Database->unlock_List.datas;
    list.clear();
    // Taken from the database and not from a sheet, so the drops must be in place before this
    // method runs; Parse calls ParseResourceDropList earlier for that reason.
    const auto drops = UidsOf(game_Database->resources_Drop_Datas);
    // Each block is the feature its key names, whatever its place in the sheet, so moving rows
    // never renames a feature; the key is kept as written, as the saves hold it.
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "Key")) {
        const std::string feature = block.ParseString("Key");
        if (std::find(std::begin(kFeatures), std::end(kFeatures), Upper(feature)) == std::end(kFeatures))
            block.Fail("Key", "'" + feature + "' is not a feature (STAMINA, EXPLORER, IAP, MINER, BOAR, THRONE, "
                                              "MUSEUM, MAP, DUNGEON, TREASURE or PORTAL)");
        // Both sides are capitalised, so "Map" and "MAP" count as the same feature although the
        // key is stored as written.
        for (const Unlock_List::Data& d : list)
            if (Upper(d.unlockFeature) == Upper(feature)) block.Fail("Key", "the feature '" + feature + "' is listed twice");
        Unlock_List::Data d;
        d.isUse = block.ParseBool("isUse");
        d.unlockFeature = feature;
        d.trigger = block.ParseString("Trigger");
        d.title = block.ParseString("Title");
        d.description = block.ParseString("Description");
        d.description2 = block.ParseString("Description 2");
        d.confirmationButton = block.ParseString("Confirmation Button");
        for (const Row& r : block) {
            // Rows without a notification text add nothing, so a feature with a single row and no
            // notification ends up with an empty list.
            if (r.ParseString("Notifications").empty()) continue;
            // Checks the reward against the known drop uids before the notification is stored, so
            // that the error can point at the row it came from.
            CheckUid(r, "Reward", drops, "drop");
            d.notifications.push_back({r.ParseString("Notifications"), r.ParseString("Icon"), r.ParseString("Reward"),
                                       ParseCount(r, "Quantity")});
        }
        list.push_back(d);
    }
}

namespace design_sheets {

// Writes the database back as the four sheets that the parsers above read. Column titles here must
// equal the names those parsers ask for, or an exported workbook can no longer be imported. Three
// of the tables are filled by appending, header first, so the workbook should not hold them yet.
void ExportVisitorSheets(const Game_Database& db, Workbook& out) {
    Table& wise = out["Wiseman_Request_List"];
    wise.push_back({"Reward_Type", "Base_Amount", "Worker_Type_1", "Worker_Type_2", "Base_Pow"});
    for (const auto& d : db.wiseman_Request_List.datas)
        wise.push_back({std::string(NameOf(d.rewardType)), Text(d.baseAmount), std::string(NameOf(d.workerType1)),
                        std::string(NameOf(d.workerType2)), Text(d.base_Pow)});

    Table& merchant = out["Merchant_Request_List"];
    merchant.push_back({"id", "workerType", "costType", "initialCost"});
    for (const auto& d : db.merchant_Request.datas)
        merchant.push_back({Text(d.id), d.workerType, d.costType, Text(d.initialCost)});

    const Stamina_List& s = db.stamina_List;
    Table stamina{{"Key", "Value"}};
    WriteKeyed(StaminaSettings(), s, stamina);
    Table tiers{{"Stamina Id", "Percent", "Move Speed Penalty", "Attack Speed Penalty", "Color Change",
                 "Heal Pop Up Bubble", "Request Force Rest"}};
    // The tier percent needs its own text function because it is stored divided by 100; the other
    // numbers go out as stored.
    for (const auto& d : s.datas)
        tiers.push_back({Text(d.staminaId), TierPercentText(d.percent), Text(d.moveSpeedPenalty),
                         Text(d.attackSpeedPenalty), Text(d.isColorChange), Text(d.isHealPopUpBubble),
                         Text(d.isRequestForceRest)});
    Table boxes{{"Stamina Box", "Max"}};
    for (const Box_Class& c : kBoxClasses) boxes.push_back({c.name, Text(s.boxDatas.*c.field)});
    // The tiers are seven columns wide and start at 3, so they end at 9 and leave column 10 free
    // before the boxes at 11. Adding tier columns means moving the boxes along.
    PlaceBeside(stamina, 3, tiers);
    PlaceBeside(stamina, 11, boxes);
    out["Stamina_List"] = stamina;

    Table& unlocks = out["Unlock_List"];
    unlocks.push_back({"Key", "isUse", "Trigger", "Title", "Description", "Description 2", "Confirmation Button",
                       "Notifications", "Icon", "Reward", "Quantity"});
    for (const auto& d : db.unlock_List.datas) {
        std::vector<std::string> head{d.unlockFeature, Text(d.isUse), d.trigger, d.title, d.description,
                                      d.description2, d.confirmationButton};
        // A feature without notifications still needs a row, or it would vanish from the export.
        // That row stops after the seven head cells.
        if (d.notifications.empty()) unlocks.push_back(head);
        for (std::size_t i = 0; i < d.notifications.size(); ++i) {
            const auto& n = d.notifications[i];
            // The head is written on the feature's first row only. Later rows get seven blank
            // cells, one for each head column, so that the notification still lands in the eighth;
            // three notifications give three rows, of which one carries the key.
            std::vector<std::string> row = i == 0 ? head : std::vector<std::string>(7);
            row.insert(row.end(), {n.notification, n.icon, n.reward, Text(n.quantity)});
            unlocks.push_back(row);
        }
    }
}

}  // namespace design_sheets
}  // namespace game
