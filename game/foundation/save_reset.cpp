/*
 * Puts the save back to its starting values in memory and, for a reset from the debug panel, also
 * erases the stored copies in preferences and files. The listeners of onResetSave are told last,
 * after both parts are done.
 */
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "game/foundation/save.h"

namespace game {
namespace {

// "ember_hold_workers" followed by a world number, for every world (not only the first three).
bool IsWorkerMirrorKey(const std::string& key) {
    const std::string prefix = Save::kWorkersKey;
    // The bare prefix is refused because at least one digit must follow: ember_hold_workers12
    // passes, ember_hold_workers1a does not.
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

void DeleteStoredProgress() {
    eng::Prefs& prefs = eng::Prefs::Current();
    prefs.DeleteKey("PlayingTime");
    prefs.DeleteKey(Save::kLegacyKey);
    prefs.DeleteKey(Save::kLegacyBackupKey);
    for (const std::string& key : prefs.Keys())
        if (IsWorkerMirrorKey(key)) prefs.DeleteKey(key);
    eng::Files& files = eng::Files::Current();
    files.Delete(Save::kSaveFile);
    files.Delete(Save::kBackupFile);
    files.Delete(Save::kTermsFile);
}

}  // namespace

void Save::ResetSave(bool isFromDebugPanel, bool useOruBalancing) {
    ApplyResetValues(useOruBalancing);
    eng::Prefs& prefs = eng::Prefs::Current();
    const int width = prefs.GetInt("newWidth");
    const int height = prefs.GetInt("newHeight");
    if (isFromDebugPanel) {
        DeleteStoredProgress();
        // The width decides for both values; at 0 or below neither is written.
        if (width > 0) {
            prefs.SetInt("newWidth", width);
            prefs.SetInt("newHeight", height);
        }
        // One flush after the deletions and the write-back covers both.
        prefs.Flush();
    }
    eng::Log::Info("Reset save >> Done");
    onResetSave.Invoke(isFromDebugPanel);
}

// Removes that world's key from the preferences only; the roster in memory and the save files stay
// as they are.
void Save::PeltoCheatDeleteWorker(int world) { eng::Prefs::Current().DeleteKey(kWorkersKey + std::to_string(world)); }

}  // namespace game
