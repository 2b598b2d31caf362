#include "engine/core/log.h"
#include "engine/platform/files.h"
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
    const std::string text = eng::json::Write(*this);
    bool ok = !isBackupSlot || WriteSaveFile(kBackupFile, text);
    if (!isBackupSlot || !mainSaveError.empty()) {
        const bool mainOk = WriteSaveFile(kSaveFile, text);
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
    return true;
}

bool Save::WriteSaveFile(const char* file, const std::string& text) {
    eng::Files& files = eng::Files::Current();
    if (files.WriteText(file, text)) return true;
    eng::Log::Alert(kSaveFailedText + files.lastError() + " (" + files.PathOf(file) + "; the previous save is kept)");
    onSaveFailed.Invoke(files.lastError());
    return false;
}

void Save::BackupWorkers() {
    if (World_Travel_State::isWarping) return;
    Data* world = GetWorldData();
    if (!world || world->save_Workers.datas.empty()) return;
    eng::Prefs::Current().SetString(kWorkersKey + std::to_string(currentWorld),
                                    eng::json::Dump(eng::json::ToJson(world->save_Workers)));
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
