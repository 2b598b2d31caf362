/*
 * Answers lookups over the loaded design data by uid, world, level or enum value. Uid searches
 * share ByUid, and choices by world share WorldIndex, which reads the current world from the save.
 * Many results are pointers into the database's own lists and members, so they must not outlive it
 * or a change to those lists. A failed lookup gives null, an empty string, 0 or a fallback entry,
 * depending on the method, so callers have to know which to test for.
 */
#include "game/foundation/game_database.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "game/foundation/save.h"

namespace game {
namespace {

// Scans from the front, so the first of two items with the same uid wins, the opposite of
// Decoration_List::GetData. The op text serves only to name the calling method in the warning.
template <class T>
const T* ByUid(const std::vector<T>& items, const std::string& uid, const char* op) {
    for (const T& item : items)
        if (item.uid == uid) return &item;
    eng::Log::Warning(std::string(op) + " >> uid: " + uid + " is null.");
    return nullptr;
}

}  // namespace

// Without a save, world 0 is used. The size must be above 0, since the fallback index 0 would
// otherwise point past an empty list; callers test for empty first. With 3 entries and world 3, it
// logs an error and returns 0.
int Game_Database::WorldIndex(std::size_t size, const char* what) const {
    const int world = save ? save->currentWorld : 0;
    if (world >= 0 && static_cast<std::size_t>(world) < size) return world;
    eng::Log::Error(std::string("Game_Database >> ") + what + " has no entry for world " + std::to_string(world) +
                    "; world 0 is used");
    return 0;
}

// Null means the list is empty. A world without its own entry still gets the first world's order.
const New_Building_Order* Game_Database::m_NewBuildingOrder() const {
    if (new_Building_Order.empty()) return nullptr;
    return &new_Building_Order[static_cast<std::size_t>(WorldIndex(new_Building_Order.size(), "new_Building_Order"))];
}

const New_Worker_Order* Game_Database::m_NewWorkerOrder() const {
    if (new_Worker_Order.empty()) return nullptr;
    return &new_Worker_Order[static_cast<std::size_t>(WorldIndex(new_Worker_Order.size(), "new_Worker_Order"))];
}

// An empty list gives white without a log line, while a list too short for the current world gives
// its first color and logs an error.
eng::Color Game_Database::WorldColor(const std::vector<eng::Color>& colors, const char* what) const {
    if (colors.empty()) return eng::Color::White();
    return colors[static_cast<std::size_t>(WorldIndex(colors.size(), what))];
}

const Resources_Drop_Data* Game_Database::GetResourcesDrop(const std::string& uid) const {
    // An empty uid is taken to mean no drop and returns quietly; passing it on to ByUid would log
    // a warning.
    if (uid.empty()) return nullptr;
    return ByUid(resources_Drop_Datas, uid, "GetResourcesDrop");
}

std::string Game_Database::GetDropPrefabFromUID(const std::string& uid) const {
    if (uid.empty()) return "";
    const Resources_Drop_Data* d = ByUid(resources_Drop_Datas, uid, "GetDropPrefabFromUID");
    // An unknown uid and a drop without a template both give an empty string; only the unknown uid
    // leaves a warning.
    return d ? d->objDrop : "";
}

const IAP_Hiring_Board_Data* Game_Database::GetIAPHiringBoardData(const std::string& uid) const {
    return ByUid(iap_Hiring_Board_Datas, uid, "GetIAPHiringBoardData");
}
const IAP_Pack_Data* Game_Database::GetIAPPackData(const std::string& uid) const {
    return ByUid(iap_Pack_Datas, uid, "GetIAPPackData");
}
const IAP_Gem_Data* Game_Database::GetIAPGemData(const std::string& uid) const {
    return ByUid(iap_Gem_Datas, uid, "GetIAPGemData");
}
const IAP_Other_Data* Game_Database::GetIAPOtherData(const std::string& uid) const {
    return ByUid(iap_Other_Datas, uid, "GetIAPOtherData");
}
const Artifact_Data* Game_Database::GetArtifactData(const std::string& uid) const {
    return ByUid(artifact_Datas, uid, "GetArtifactData");
}

// Matches the uid of the beast data the template carries, not the template's own name. Unlike the
// ByUid lookups, it returns null without a warning.
const Beast_Prefab* Game_Database::GetBeastPrefabByUID(const std::string& uid) const {
    for (const Beast_Prefab& p : beastPrefabs)
        if (p.hasBeast && p.beastDataUid == uid) return &p;
    return nullptr;
}

const Beast_Data* Game_Database::GetBeastData(const std::string& uid) const {
    return ByUid(beast_Data, uid, "GetBeastData");
}

// The first match in list order decides. If a worker beast of level 2 has maxDrop 5 and a later
// wandering one has 3, the answer for level 2 is 3. A result of 0 can mean either no match or a
// beast whose maxDrop is 0.
int Game_Database::GetBeastDropCountByLv(int lv) const {
    for (const Beast_Data& b : beast_Data)
        if (b.isWandering && !b.isWorker && b.level == lv) return b.maxDrop;
    return 0;
}

// Each handled type has its own member rather than a list entry, so the result is null only for
// types without a case. A new worker type needs a member and a case here.
const Worker_Data* Game_Database::GetWorkerByType(Worker_Group_Type type) const {
    switch (type) {
        case Worker_Group_Type::Miner: return &miner;
        case Worker_Group_Type::Woodcutter: return &woodcutter;
        case Worker_Group_Type::Harvester: return &harvester;
        case Worker_Group_Type::Builder: return &builder;
        case Worker_Group_Type::Farmer: return &farmer;
        case Worker_Group_Type::Hunter: return &hunter;
        case Worker_Group_Type::Explorer: return &explorerWorker;
        case Worker_Group_Type::Merchant: return &merchantWorker;
        case Worker_Group_Type::IAP: return &iapWorker01;
        case Worker_Group_Type::Wiseman: return &wisemanWorker;
        case Worker_Group_Type::Dailyman: return &dailymanWorker;
        default:
            eng::Log::Warning("GetWorkerByType >> worker_Group_Type: " + std::string(NameOf(type)) +
                              " is not had in this game.");
            return nullptr;
    }
}

const Base_Scriptable_Object* Game_Database::GetTargetResourcesDataByWorkerGroupType(Worker_Group_Type type,
                                                                                     bool isTarget,
                                                                                     int resourcesState) const {
    const Worker_Data* w = GetWorkerByType(type);
    // GetWorkerByType has already logged the unknown type.
    if (!w) return nullptr;
    const auto& items = isTarget ? w->targetResourcesIconData : w->rewardResourcesData;
    // Has to come before the fallback below, because entry 0 exists only in a non-empty list.
    if (items.empty()) return nullptr;
    // The negative test comes first because the cast would turn -1 into a huge number. With 3
    // entries, states -1 and 3 both end up at entry 0.
    if (resourcesState < 0 || static_cast<std::size_t>(resourcesState) >= items.size()) {
        eng::Log::Warning("GetTargetResourcesDataByWorkerGroupType >> state " + std::to_string(resourcesState) +
                          " is outside the list; the first entry is used");
        resourcesState = 0;
    }
    return &items[static_cast<std::size_t>(resourcesState)];
}

const Resources_Data* Game_Database::GetResourcesDataByDropType(Drop_Type type) const {
    switch (type) {
        // Three drop types share the food record, so the original drop type cannot be told from
        // the result.
        case Drop_Type::tomato:
        case Drop_Type::carrot:
        case Drop_Type::meat: return &foodData;
        case Drop_Type::stone: return &stoneData;
        case Drop_Type::wood: return &woodData;
        case Drop_Type::copper: return &copperData;
        default:
            eng::Log::Warning("GetResourcesDataByDropType >> drop_Type: " + std::string(NameOf(type)) +
                              " is not had in this game.");
            return nullptr;
    }
}

const Resources_Data* Game_Database::GetResourcesDataByCurrencyType(Currency_Type type) const {
    switch (type) {
        case Currency_Type::Wood: return &woodData;
        case Currency_Type::Stone: return &stoneData;
        case Currency_Type::Food: return &foodData;
        case Currency_Type::Gem: return &gemData;
        // Key and Collectable fall through to the treasure hole's record, so all three show the
        // same data.
        case Currency_Type::Key:
        case Currency_Type::Collectable:
        case Currency_Type::TreasureHole: return &treasureHoleData;
        // Marble shares its record with the copper drop in GetResourcesDataByDropType; changing
        // one pairing alone would make the two lookups disagree.
        case Currency_Type::Marble: return &copperData;
        default:
            eng::Log::Warning("GetResourcesDataByCurrencyType >> currency_Type: " + std::string(NameOf(type)) +
                              " is not had in this game.");
            return nullptr;
    }
}

Worker_Group_Type Game_Database::GetWorkerByTypeString(const std::string& typeName) const {
    // Works on a copy, so the warning below can show the word as it was given.
    std::string w = typeName;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Built once, on the first call. The words must be lower case to match the lowered input, and
    // two spellings lead to Harvester.
    static const std::pair<const char*, Worker_Group_Type> words[] = {
        {"builder", Worker_Group_Type::Builder},     {"farmer", Worker_Group_Type::Farmer},
        {"harvester", Worker_Group_Type::Harvester}, {"havester", Worker_Group_Type::Harvester},
        {"miner", Worker_Group_Type::Miner},         {"woodcutter", Worker_Group_Type::Woodcutter},
        {"hunter", Worker_Group_Type::Hunter},       {"iap", Worker_Group_Type::IAP},
        {"explorer", Worker_Group_Type::Explorer},   {"merchant", Worker_Group_Type::Merchant},
        {"wiseman", Worker_Group_Type::Wiseman},     {"dailyman", Worker_Group_Type::Dailyman}};
    // Only whole words match: "Miner" is found, but "miner " with a trailing space is not.
    for (const auto& [word, type] : words)
        if (w == word) return type;
    eng::Log::Warning("GetWorkerByType >> worker_Group_Type: " + typeName + " is not had in this game.");
    // An unknown or empty word yields Woodcutter, which the caller cannot tell from a real match;
    // GetWorkerByType returns null for an unknown type instead.
    return Worker_Group_Type::Woodcutter;
}

}  // namespace game
