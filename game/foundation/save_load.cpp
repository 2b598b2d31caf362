// The start-up load: the newer of the normal and the backup file (or the stored saves of older
// versions), parsed into the live save. A text that does not parse is reported, set aside under
// a new name and skipped: the other file, then the older stored saves, then a new game.
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"

namespace game {
namespace {

// A text parsed once: the tree the live save is read from if it is chosen, and the time stamp
// the choice looks at.
struct Candidate {
    eng::Json tree;
    Save_Time_Inventory time;
    bool ok = false;
};

struct Outcome {
    bool damaged = false;  // some text did not parse
    int chosen = -1;       // 0 normal, 1 backup, -1 none usable
};

void ParseCandidate(const std::string& text, const std::string& what, Candidate& c, Outcome& out) {
    eng::json::ReadStatus st = eng::json::Parse(text, c.tree);
    if (st && !c.tree.is_object()) st = eng::json::Overwrite(c.tree, c.time);  // says why
    if (st)
        if (auto it = c.tree.find("save_Time_Inventory"); it != c.tree.end())
            eng::json::Overwrite(*it, c.time);
    c.ok = st.ok;
    if (!c.ok) {
        out.damaged = true;
        eng::Log::Error(std::string(Save::kDamagedCondition) + " " + what + ": " + st.error);
    }
}

// A name of its own for every damaged text: a second one in the same second (or after the clock
// was set back) must not replace the first.
void SetAside(const char* file) {
    eng::Files& files = eng::Files::Current();
    const std::string stem = std::string(file) + ".damaged-" + std::to_string(NowUnixSeconds());
    std::string aside = stem;
    for (int n = 2; files.Exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    if (files.Rename(file, aside)) eng::Log::Warning(std::string("Load Game >> Damaged save kept as ") + aside);
}

// The choice between two good copies; an unreadable stamp counts as none.
int Choose(const Candidate* normal, const Candidate* backup) {
    if (!backup) return 0;
    if (!normal) return 1;
    eng::Log::Info("Load Game >> Had both save");
    std::optional<std::int64_t> n = normal->time.TryGetSaveDateTime();
    std::optional<std::int64_t> b = backup->time.TryGetSaveDateTime();
    if (!n && !b) return 0;
    if (!b) return 0;
    if (!n) return 1;
    eng::Log::Info("Normal Save Datetime: " + FormatStamp(*n));
    eng::Log::Info("Backup Save Datetime: " + FormatStamp(*b));
    if (*n > *b) {
        eng::Log::Info("Load Game >> Normal save datetime > Backup save datetime");
        return 0;
    }
    eng::Log::Info("Load Game >> Backup save datetime > Normal save datetime");
    return 1;
}

// Parses the texts found and chooses; texts[i] empty-optional when that source is missing.
Outcome Pick(const std::optional<std::string> (&texts)[2], const char* const (&names)[2], Candidate (&c)[2]) {
    Outcome out;
    static const char* const found[2] = {"Load Game >> Had normal save", "Load Game >> Had backup save"};
    const Candidate* good[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        if (!texts[i]) continue;
        eng::Log::Info(found[i]);
        ParseCandidate(*texts[i], names[i], c[i], out);
        if (c[i].ok) good[i] = &c[i];
    }
    if (good[0] || good[1]) out.chosen = Choose(good[0], good[1]);
    return out;
}

}  // namespace

void Save::LoadGameProgress(const std::function<void()>& loadCallback) {
    eng::Prefs& prefs = eng::Prefs::Current();
    eng::Files& files = eng::Files::Current();
    const bool isHadSaveFile = prefs.GetInt(kSaveFileHadKey) == 1;
    const bool legacy = prefs.HasKey(kLegacyKey) || prefs.HasKey(kLegacyBackupKey);
    const bool anyFile = files.Exists(kSaveFile) || files.Exists(kBackupFile);

    bool parsed = false;
    bool damaged = false;
    std::string condition;
    if (anyFile || !legacy) {
        if (!anyFile) {
            eng::Log::Info("Load Game >> Not had both save");
            condition = "Not had both save";
        } else {
            const std::optional<std::string> texts[2] = {files.ReadText(kSaveFile), files.ReadText(kBackupFile)};
            const char* const names[2] = {kSaveFile, kBackupFile};
            Candidate c[2];
            Outcome out = Pick(texts, names, c);
            damaged = out.damaged;
            for (int i = 0; i < 2; ++i)
                if (texts[i] && !c[i].ok) SetAside(names[i]);
            if (out.chosen >= 0) {
                eng::json::Overwrite(c[out.chosen].tree, *this);
                condition = out.chosen == 0 ? "Normal save parsing" : "Backup save parsing";
                eng::Log::Info("Load Game >> " + condition);
                parsed = true;
            }
        }
    }
    if (!parsed && legacy) {
        std::optional<std::string> texts[2];
        if (prefs.HasKey(kLegacyKey)) texts[0] = prefs.GetString(kLegacyKey);
        if (prefs.HasKey(kLegacyBackupKey)) texts[1] = prefs.GetString(kLegacyBackupKey);
        const char* const names[2] = {kLegacyKey, kLegacyBackupKey};
        Candidate c[2];
        Outcome out = Pick(texts, names, c);
        damaged = damaged || out.damaged;
        if (out.chosen >= 0) {
            eng::json::Overwrite(c[out.chosen].tree, *this);
            condition = out.chosen == 0 ? "(Old player with PlayerPref) Normal save parsing"
                                        : "(Old player with PlayerPref) Backup save parsing";
            eng::Log::Info("Load Game >> " + condition);
            parsed = true;
        }
    }
    if (damaged) {
        eng::Log::Error(parsed ? "Load Game >> A damaged save was skipped; loaded: " + condition
                               : "Load Game >> No readable save; starting a new game");
        onOldPlayerCheck.Invoke(isHadSaveFile, false, kDamagedCondition);
    } else if (!condition.empty()) {
        const bool ok = parsed && condition.rfind("(Old player", 0) != 0;
        onOldPlayerCheck.Invoke(isHadSaveFile, ok, condition);
    }
    if (parsed) RestoreAfterLoad();
    eng::Log::Info("Load Game >> Done");
    if (loadCallback) loadCallback();
    onGameProgressionLoaded.Invoke();
}

void Save::RestoreAfterLoad() {
    if (isUsingSaveSlotDebug) {
        const std::string kept = eng::json::Dump(eng::json::ToJson(save_Slot));
        const Save_Slot::Data* slot = currentSaveSlotName.empty() ? nullptr : save_Slot.GetData(currentSaveSlotName);
        const std::string text = slot ? slot->jsonData : save_Slot.jsonDataMainSaveSlot;
        const std::string name = slot ? slot->saveName : "";
        if (!eng::json::ReadOverwrite(text, *this)) eng::Log::Error("Load Game >> The debug snapshot does not parse");
        eng::json::ReadOverwrite(kept, save_Slot);
        if (slot) currentSaveSlotName = name;
    }
    if (currentWorld < 0) {
        eng::Log::Error("Load Game >> currentWorld " + std::to_string(currentWorld) + " is no world; world 0 is used");
        currentWorld = 0;
    }
}

}  // namespace game
