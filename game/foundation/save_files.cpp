#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "game/foundation/neighbour_services.h"
#include "game/foundation/save.h"

namespace game {

bool Save::SaveNow(bool isNotUpdateMainSlot, bool isBackupSlot) {
    BackupWorkers();
    save_Time_Inventory.SetDateTimeOnSaveGame();
    if (isUsingSaveSlotDebug && !isNotUpdateMainSlot) {
        std::string copy = GetSaveJsonWithoutSaveSlot();
        if (currentSaveSlotName.empty()) save_Slot.jsonDataMainSaveSlot = copy;
        else save_Slot.UpdateSnapshot(currentSaveSlotName, copy);
    }
    const char* file = isBackupSlot ? kBackupFile : kSaveFile;
    if (!eng::Files::Current().WriteText(file, eng::json::Write(*this))) {
        eng::Log::Error(std::string("Save >> Failed to write ") + file);
        return false;
    }
    isSaveOnPersistanceDataPath = true;
    eng::Prefs& prefs = eng::Prefs::Current();
    prefs.SetInt(kSaveFileHadKey, 1);
    prefs.Flush();
    eng::Log::Info("Save >> Done");
    return true;
}

void Save::BackupWorkers() {
    if (Portal_Panel::isWarping) return;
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
