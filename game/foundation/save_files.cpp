#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/free_heap.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "game/foundation/world_travel_state.h"
#include "game/foundation/save.h"

namespace game {

bool Save::SaveNow(bool isNotUpdateMainSlot, bool isBackupSlot) {
    BackupWorkers();
    save_Time_Inventory.SetDateTimeOnSaveGame();
    if (saveCount < INT64_MAX) ++saveCount;
    if (isUsingSaveSlotDebug && !isNotUpdateMainSlot) {
        std::string copy = GetSaveJsonWithoutSaveSlot();
        if (currentSaveSlotName.empty()) save_Slot.jsonDataMainSaveSlot = copy;
        else save_Slot.UpdateSnapshot(currentSaveSlotName, copy);
    }
    bool ok = !isBackupSlot || WriteSaveFile(kBackupFile);
    if (!isBackupSlot || !mainSaveError.empty()) {
        const bool mainOk = WriteSaveFile(kSaveFile);
        mainSaveError = mainOk ? "" : eng::Files::Current().lastError();
        ok = ok && mainOk;
    }
    if (!ok) {
        onSavePoint.Invoke();
        return false;
    }
    isSaveOnPersistanceDataPath = true;
    eng::Prefs& prefs = eng::Prefs::Current();
    prefs.SetInt(kSaveFileHadKey, 1);
    prefs.Flush();
    eng::Log::Info("Save >> Done");
    onSavePoint.Invoke();
    // A calm moment to give back what was freed since the last one (the save's own pieces too).
    eng::ReturnFreeHeap();
    return true;
}

bool Save::WriteSaveFile(const char* file) const {
    eng::Files& files = eng::Files::Current();
    // Streamed: a grown save's text (its fog tiles are most of it) would double the heap's peak.
    const bool written = files.WriteTextPieces(
        file, [this](const eng::Files::PutText& put) { return eng::json::WriteTo(*this, put); });
    if (written) return true;
    eng::Log::Alert(kSaveFailedText + files.lastError() + " (" + files.PathOf(file) + "; the previous save is kept)");
    onSaveFailed.Invoke(files.lastError());
    return false;
}

void Save::BackupWorkers() {
    if (World_Travel_State::isWarping) return;
    Data* world = GetWorldData();
    if (!world || world->save_Workers.datas.empty()) return;
    // Written from the record with no tree between; the mirror keeps no line end.
    std::string text = eng::json::Write(world->save_Workers);
    text.pop_back();
    eng::Prefs::Current().SetString(kWorkersKey + std::to_string(currentWorld), text);
}

std::string Save::GetSaveJsonWithoutSaveSlot() const {
    eng::Json j = eng::json::ToJson(*this);
    j["save_Slot"] = eng::json::ToJson(Save_Slot{});
    return eng::json::Dump(j);
}

void Save::LoadGameProgress(const Save_Slot::Data& data) {
    eng::Log::Info("Save >> LoadGameProgress from Save Slot");
    const std::string name = data.saveName;  // data may live in save_Slot
    SaveNow();
    currentSaveSlotName = name;
    SaveNow(true);
    onLoadSaveSlot.Invoke();
}

void Save::LoadNormalSaveSlot() {
    eng::Log::Info("Save >> LoadNormalSaveSlot");
    SaveNow();
    currentSaveSlotName.clear();
    SaveNow(true);
    onLoadSaveSlot.Invoke();
}

}  // namespace game
