// The beast and resource sheets: "Beast_List", "Hunter_Request_Beast", "Resource_List" and
// "Resource_Drop_List". Beasts, resource kinds and drops are made with their pictures in the
// design assets; the sheets fill their numbers and names and never add or remove one.
#include <cstdio>

#include "engine/core/log.h"
#include "game/tools/design_sheet_export.h"
#include "game/tools/sheet_sync.h"

namespace game {
using namespace design_sheets;

namespace {

// Compares the text with the names of six worker types, letter for letter. A text that matches
// none, an empty one included, gives Builder without an error.
Worker_Group_Type ResourceWorkerType(const std::string& t) {
    for (Worker_Group_Type w : {Worker_Group_Type::Farmer, Worker_Group_Type::Woodcutter, Worker_Group_Type::Builder,
                                Worker_Group_Type::Miner, Worker_Group_Type::Harvester, Worker_Group_Type::Hunter})
        if (t == NameOf(w)) return w;
    return Worker_Group_Type::Builder;
}

// "Copper" and "Marble" both read as Marble, and "Collectable" stands for TreasureHole. "Wood" has
// no line of its own: it comes out of the last return, as does a blank or misspelt name.
Currency_Type DropCurrency(const std::string& t) {
    if (t == "Key") return Currency_Type::Key;
    if (t == "Gem") return Currency_Type::Gem;
    if (t == "Stone") return Currency_Type::Stone;
    if (t == "Copper" || t == "Marble") return Currency_Type::Marble;
    if (t == "Food") return Currency_Type::Food;
    if (t == "Collectable") return Currency_Type::TreasureHole;
    return Currency_Type::Wood;
}

// The way back from DropCurrency, used by the export. A currency the sheet has no word for throws,
// since a made-up name would be read back as Wood. TreasureHole is written as "Collectable", the
// word the reader expects. A new currency needs a case here and a line in DropCurrency.
std::string DropCurrencyText(Currency_Type c, const std::string& uid) {
    switch (c) {
        case Currency_Type::Key:
        case Currency_Type::Gem:
        case Currency_Type::Wood:
        case Currency_Type::Stone:
        case Currency_Type::Marble:
        case Currency_Type::Food: return std::string(NameOf(c));
        case Currency_Type::TreasureHole: return "Collectable";
        default: throw std::invalid_argument("drop " + uid + " has a currency the sheet cannot name");
    }
}

// Reads one row as one state of a resource. Both drop columns are checked against the known drop
// UIDs before their values are taken. The hit count falls back to 0, which RecordOf treats as a
// row without a state.
Resource_State_Data ReadState(const Row& r, const std::set<std::string>& drops) {
    CheckUid(r, "Drop_Resource_UID", drops, "drop");
    CheckUid(r, "Additional_Drop_01", drops, "drop");
    Resource_State_Data s;
    s.hitCount = r.ParseInt("Hit_Count", 0);
    s.dropResourceUID = r.ParseString("Drop_Resource_UID");
    s.dropQuantity = ParseCount(r, "Drop_Quantity");
    s.additionalDrop01 = r.ParseString("Additional_Drop_01");
    s.additionalDrop01Chance = ParsePercent(r, "Additional_Drop_01_Chance");
    s.additionalDrop01Amount = ParseCount(r, "Additional_Drop_01_Amount");
    s.setToThisChance = ParsePercent(r, "Set_To_This_Chance");
    return s;
}

// Folds a block of rows into one record. The UID is the first one found going down the block, and
// each row with a hit count of at least 1 adds a state in sheet order. Rows with hit counts 3, 0
// and 5 give two states, 3 and 5; the middle row's drop UIDs are still checked.
Sheet_Sync::ResourceStateDataForSync RecordOf(const Block& block, const std::set<std::string>& drops) {
    Sheet_Sync::ResourceStateDataForSync rec;
    for (const Row& r : block) {
        if (rec.uid.empty()) rec.uid = r.ParseString("UID");
        Resource_State_Data s = ReadState(r, drops);
        if (s.hitCount >= 1) rec.datas.push_back(s);
    }
    return rec;
}

}  // namespace

void Sheet_Sync::ParseBeastData(const Sheet& sheet) {
    eng::Log::Info("ParseBeastData");
    // The accepted drop UIDs come from the database and not from the drop sheet. That sheet
    // changes names and currencies but no UIDs, so either may be read first.
    const auto drops = UidsOf(game_Database->resources_Drop_Datas);
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "UID")) {
        for (const Row& r : block) {
            const std::string uid = r.ParseString("UID");
            if (uid.empty()) continue;  // a row under a beast's row names no beast
            CheckUid(r, "UID", UidsOf(game_Database->beast_Data), "beast");
            CheckUid(r, "Drop_Resource_UID", drops, "drop");
            // Finds the beast by UID and overwrites its fields in place, leaving the others alone.
            // If a UID appears in two rows, the lower row has the last word.
            for (Beast_Data& b : game_Database->beast_Data) {
                if (b.uid != uid) continue;
                b.title = r.ParseString("Name");
                b.description = r.ParseString("Description");
                b.level = ParseCount(r, "Level");
                // The second argument is the fallback, so a number missing from the sheet does not
                // keep the beast's earlier value.
                b.hp = r.ParseFloat("Hp", 0);
                b.atkRange = r.ParseFloat("Attack_Range", 0);
                b.atkDmg = r.ParseFloat("Attack_Damage", 0);
                b.atkCd = r.ParseFloat("Attack_Cooldown", 0);
                b.maxAttackerInit = ParseCount(r, "Max_Attacker_Init");
                b.projectilePower = r.ParseFloat("Projectile_Power", 0);
                b.moveSpeed = r.ParseFloat("Move_Speed", 0);
                b.wanderRange = r.ParseFloat("Wander_Range", 0);
                b.maxWanderPerMoveRange = r.ParseFloat("Max_Wander_Move_Range", 0);
                b.idleTimerMinMax.x = r.ParseFloat("Idle_Time_Min", 0);
                b.idleTimerMinMax.y = r.ParseFloat("Idle_Time_Max", 0);
                b.objDrop = r.ParseString("Drop_Resource_UID");
                b.maxDrop = ParseCount(r, "Drop_Quantity");
            }
        }
    }
}

void Sheet_Sync::ParseHunterRequestBeast(const Sheet& sheet) {
    eng::Log::Info("ParseHunterRequestBeast");
    const auto beasts = UidsOf(game_Database->beast_Data);
    auto& list = game_Database->beast_Spawn_List.datas;
    // Unlike the beasts, this list has no pictures to keep, so it is emptied and rebuilt from the
    // sheet: a level removed there disappears here too.
    list.clear();
    for (const Row& r : NumberedRows(sheet, "Lv", 1)) {
        Beast_Spawn_List::Data d;
        d.lv = r.ParseInt("Lv", 0);
        d.targetedExplorePercentage = ParsePercent(r, "Targeted_Explore_Percentage");
        for (int i = 0; i < 7; ++i) {
            // Columns count from 1 and HuntedMob from 0: i = 0 reads "Hunted_Mob_1" and i = 6
            // reads "Hunted_Mob_7". The loop's limit has to match the seven columns the export
            // writes.
            const std::string column = "Hunted_Mob_" + std::to_string(i + 1);
            CheckUid(r, column, beasts, "beast");
            *d.HuntedMob(i) = r.ParseString(column);
        }
        d.resourcesPerHunter = ParseCount(r, "Resources_Per_Hunter");
        list.push_back(d);
    }
}

// Works in two passes. The first sets names and worker types and collects one record of states per
// block; the second hands the states to the kinds by UID. The records sit in a member, not a local
// variable.
void Sheet_Sync::ParseResourceList(const Sheet& sheet) {
    eng::Log::Info("ParseResourceList");
    const auto drops = UidsOf(game_Database->resources_Drop_Datas);
    const auto kinds = UidsOf(game_Database->resources_State_Datas);
    // The member still holds the records of an earlier call; left in, they would come first in the
    // second pass and win over the new ones.
    resourceStateDataForSyncs.clear();
    int n = 1;
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "UID")) {
        CheckUid(block, "UID", kinds, "resource kind");
        char key[16];
        // The key follows the block's position: the first block gives RES_001, the twelfth
        // RES_012. The counter moves on for every block, whether or not a row with that key
        // exists. Sixteen characters are enough, as the prefix, ten digits and the closing zero
        // take fifteen.
        std::snprintf(key, sizeof key, "RES_%03d", n++);
        if (auto keyed = sheet.RowWhere("UID", key)) {
            for (Resources_State_Data& kind : game_Database->resources_State_Datas) {
                if (kind.uid != key) continue;
                // Name and type come from the row found by the key, while the states come from the
                // current block. The two agree as long as the blocks stand in the sheet in the
                // order of their numbers.
                kind.title = keyed->ParseString("Name");
                kind.worker_Group_Type = ResourceWorkerType(keyed->ParseString("Type"));
                // Old states go now and the new ones arrive in the second pass. If no record
                // carries this kind's UID, the kind ends up without states.
                kind.resource_State_Datas.clear();
                resourceStateDataForSyncs.push_back(RecordOf(block, drops));
                break;
            }
        } else {
            // With no row under the counted key, the states are still collected and find their
            // kind by the block's own UID; that kind's name and type stay as they were.
            resourceStateDataForSyncs.push_back(RecordOf(block, drops));
        }
    }
    // Runs after the blocks are read, so the order of blocks and kinds need not match. The first
    // record with a kind's UID is taken and later ones are ignored. A record with no states
    // empties the kind's list.
    for (Resources_State_Data& kind : game_Database->resources_State_Datas)
        for (const ResourceStateDataForSync& rec : resourceStateDataForSyncs)
            if (rec.uid == kind.uid) {
                kind.resource_State_Datas = rec.datas;
                break;
            }
}

// Fills the name and currency of drops that exist already. Rows without a UID are skipped before
// the check, and a UID given twice takes its values from the lower row.
void Sheet_Sync::ParseResourceDropList(const Sheet& sheet) {
    eng::Log::Info("ParseResourceDropList");
    const auto drops = UidsOf(game_Database->resources_Drop_Datas);
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "UID"))
        for (const Row& r : block) {
            const std::string uid = r.ParseString("UID");
            if (uid.empty()) continue;
            CheckUid(r, "UID", drops, "drop");
            for (Resources_Drop_Data& d : game_Database->resources_Drop_Datas)
                if (d.uid == uid) {
                    d.title = r.ParseString("Drop_Resource_Name");
                    d.currency_Type = DropCurrency(r.ParseString("Currency"));
                }
        }
}

namespace design_sheets {

// Writes the four tables that the parsers above read. Cells are matched to headers by position
// alone, so a new column must go into the header and into the rows at the same place, and its
// header must be spelt as the parser asks for it.
void ExportBeastSheets(const Game_Database& db, Workbook& out) {
    Table& beasts = out["Beast_List"];
    beasts.push_back({"UID", "Name", "Description", "Level", "Hp", "Attack_Range", "Attack_Damage", "Attack_Cooldown",
                      "Max_Attacker_Init", "Projectile_Power", "Move_Speed", "Wander_Range", "Max_Wander_Move_Range",
                      "Idle_Time_Min", "Idle_Time_Max", "Drop_Resource_UID", "Drop_Quantity"});
    for (const Beast_Data& b : db.beast_Data)
        beasts.push_back({b.uid, b.title, b.description, Text(b.level), Text(b.hp), Text(b.atkRange), Text(b.atkDmg),
                          Text(b.atkCd), Text(b.maxAttackerInit), Text(b.projectilePower), Text(b.moveSpeed),
                          Text(b.wanderRange), Text(b.maxWanderPerMoveRange), Text(b.idleTimerMinMax.x),
                          Text(b.idleTimerMinMax.y), b.objDrop, Text(b.maxDrop)});

    Table& hunts = out["Hunter_Request_Beast"];
    hunts.push_back({"Lv", "Targeted_Explore_Percentage", "Hunted_Mob_1", "Hunted_Mob_2", "Hunted_Mob_3",
                     "Hunted_Mob_4", "Hunted_Mob_5", "Hunted_Mob_6", "Hunted_Mob_7", "Resources_Per_Hunter"});
    for (const Beast_Spawn_List::Data& d : db.beast_Spawn_List.datas)
        hunts.push_back({Text(d.lv), Text(d.targetedExplorePercentage), d.huntedMob1, d.huntedMob2, d.huntedMob3,
                         d.huntedMob4, d.huntedMob5, d.huntedMob6, d.huntedMob7, Text(d.resourcesPerHunter)});

    Table& kinds = out["Resource_List"];
    kinds.push_back({"UID", "Name", "Type", "Hit_Count", "Drop_Resource_UID", "Drop_Quantity", "Additional_Drop_01",
                     "Additional_Drop_01_Chance", "Additional_Drop_01_Amount", "Set_To_This_Chance"});
    for (const Resources_State_Data& k : db.resources_State_Datas) {
        // A kind without states still gets a row, with just its first three cells, so its UID,
        // name and type are not lost from the sheet.
        if (k.resource_State_Datas.empty()) kinds.push_back({k.uid, k.title, std::string(NameOf(k.worker_Group_Type))});
        for (std::size_t i = 0; i < k.resource_State_Datas.size(); ++i) {
            const Resource_State_Data& s = k.resource_State_Datas[i];
            // UID, name and type stand in the kind's first row and are blank in the rest. A kind
            // with three states takes three rows, the lower two starting with blanks, which
            // matches RecordOf taking one UID and several states from a block.
            const bool first = i == 0;
            kinds.push_back({first ? k.uid : "", first ? k.title : "", first ? std::string(NameOf(k.worker_Group_Type)) : "",
                             Text(s.hitCount), s.dropResourceUID, Text(s.dropQuantity), s.additionalDrop01,
                             Text(s.additionalDrop01Chance), Text(s.additionalDrop01Amount), Text(s.setToThisChance)});
        }
    }

    // This table is written last, and DropCurrencyText may throw while it is filled; the three
    // tables above are then already in `out`.
    Table& drops = out["Resource_Drop_List"];
    drops.push_back({"UID", "Drop_Resource_Name", "Currency"});
    for (const Resources_Drop_Data& d : db.resources_Drop_Datas)
        drops.push_back({d.uid, d.title, DropCurrencyText(d.currency_Type, d.uid)});
}

}  // namespace design_sheets
}  // namespace game
