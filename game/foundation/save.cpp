/*
 * Holds the save's shared events, its reset values and the access to its per-world records. A
 * reset rebuilds the whole object from field defaults and then puts back the few values that must
 * outlive it. World lookups go through GetWorldData, which falls back to the current world, so the
 * accessors below it follow currentWorld.
 */
#include "game/foundation/save.h"

#include "engine/core/log.h"

namespace game {

eng::Static<bool> Save::isBalancingChanged{false};
eng::StaticEvent<bool> Save::onResetSave;
eng::StaticEvent<bool, bool, const std::string&> Save::onOldPlayerCheck;
eng::StaticEvent<> Save::onGameProgressionLoaded;
eng::StaticEvent<> Save::onLoadSaveSlot;
eng::StaticEvent<const std::string&> Save::onSaveFailed;
eng::StaticEvent<> Save::onSavePoint;

Save Save::Shipped() {
    Save s;
    s.ApplyResetValues(false);
    return s;
}

void Save::ApplyResetValues(bool useOruBalancing) {
    // Taken out before the whole object is overwritten below; whatever is not kept here falls back
    // to its field default.
    const bool keptDebugSwitch = isUsingSaveSlotDebug;
    // A reset save must still outrank the older file, and a failed write is still to be retried.
    const std::int64_t keptCount = saveCount;
    std::string keptError = std::move(mainSaveError);
    *this = Save{};
    isUsingSaveSlotDebug = keptDebugSwitch;
    saveCount = keptCount;
    mainSaveError = std::move(keptError);
    // From here on come the values that a plain Save{} would not have.
    requestOrder = 1;
    isUseOruBalancing = useOruBalancing;
    isFirstHouseBuiltUIDMigrated = true;
    isSaveOnPersistanceDataPath = true;
}

// -1 means the current world. The pointer leads into datas, so fetch it again after
// InitializeWorldData, which can move the records.
Save::Data* Save::GetWorldData(int world) {
    if (world == -1) world = currentWorld;
    for (Data& d : datas)
        if (d.world == world) return &d;
    return nullptr;
}

// Meant for a world without a record: lookups return the first match, so a second one would stay
// hidden.
void Save::InitializeWorldData(int world, int freeStaminaRequest) {
    Data d;
    d.world = world;
    d.NewWorldInitialize(freeStaminaRequest);
    datas.push_back(std::move(d));
}

bool Save::IsIconSeen(Currency_Type c) const {
    switch (c) {
        case Currency_Type::Stone: return isStoneIconSeen;
        case Currency_Type::Gem: return isGemIconSeen;
        case Currency_Type::Marble: return isMarbleIconSeen;
        // Currencies without a seen flag count as seen.
        default: return true;
    }
}

// Reads the current world's record, not the field firstHouseBuiltUID of the save itself; without a
// record it logs and returns an empty text.
std::string Save::m_FirstHouseBuiltUID() {
    if (Data* d = GetWorldData()) return d->firstHouseBuiltUID;
    eng::Log::Error("Save >> m_FirstHouseBuiltUID: no record for world " + std::to_string(currentWorld));
    return "";
}

void Save::m_FirstHouseBuiltUID(const std::string& uid) {
    if (Data* d = GetWorldData()) {
        d->firstHouseBuiltUID = uid;
        return;
    }
    eng::Log::Error("Save >> m_FirstHouseBuiltUID: no record for world " + std::to_string(currentWorld));
}

void Save::CleanUpFloorDrop() {
    if (Data* d = GetWorldData()) d->resources_Drop_Inventory = Resources_Drop_Inventory{};
}

}  // namespace game
