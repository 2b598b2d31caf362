// The start-up load: the newer of the normal and the backup file (or the stored saves of older
// versions), parsed into the live save. A text that does not parse is reported, set aside under
// a new name and skipped: the other file, then the older stored saves, then a new game.
#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/json_tape.h"
#include "engine/platform/prefs.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"

namespace game {
namespace {

// The save count alone, read as the live save reads it.
struct Save_Order {
    std::int64_t saveCount = 0;
    template <class V> void visit(V& v) { v("saveCount", saveCount); }
};

// A text parsed once: the tape the live save is read from if it is chosen, and the save count
// and time stamp the choice looks at.
struct Candidate {
    eng::json::Tape tape;
    Save_Time_Inventory time;
    Save_Order order;
    bool ok = false;
};

struct Outcome {
    bool damaged = false;  // some text did not parse
    int chosen = -1;       // 0 normal, 1 backup, -1 none usable
    std::int64_t newestCount = 0;  // the highest save count of the good copies
};

// A text that parses but holds none of the save's keys (another file, a bare {}) is no save.
void ParseCandidate(const std::string& text, const std::string& what, Candidate& c, Outcome& out) {
    eng::json::ReadStatus st = c.tape.Parse(text);
    const eng::json::Tape::Node root = c.tape.root();
    if (st && !root.is_object()) st = eng::json::Overwrite(c.tape, c.time);  // says why
    if (st && eng::json::KnownKeys<Save>(c.tape) == 0) st = {false, "the text holds none of the save's keys"};
    if (st) {
        if (auto it = root.find("save_Time_Inventory"); it != root.end()) eng::json::Overwrite(*it, c.time);
        eng::json::Overwrite(c.tape, c.order);
    }
    c.ok = st.ok;
    if (!c.ok) {
        out.damaged = true;
        eng::Log::Error(std::string(Save::kDamagedCondition) + " " + what + ": " + st.error);
    }
}

// A name of its own for every damaged text: a second one in the same second (or after the clock
// was set back) must not replace the first.
void SetAside(const char* file) {
    const std::string aside = eng::Files::Current().KeepAside(file);
    if (!aside.empty()) eng::Log::Warning("Load Game >> Damaged save kept as " + aside);
}

// The older rule, by the save stamps; an unreadable stamp counts as none.
int ChooseByStamp(const Candidate& normal, const Candidate& backup) {
    std::optional<std::int64_t> n = normal.time.TryGetSaveDateTime();
    std::optional<std::int64_t> b = backup.time.TryGetSaveDateTime();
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

// The choice between two good copies. The save count orders them whatever the clocks said when
// they were written; only files of older versions, without it, fall back to the stamps.
int Choose(const Candidate* normal, const Candidate* backup) {
    if (!backup) return 0;
    if (!normal) return 1;
    eng::Log::Info("Load Game >> Had both save");
    const std::int64_t nc = normal->order.saveCount, bc = backup->order.saveCount;
    if (nc != bc) {
        eng::Log::Info("Normal Save Count: " + std::to_string(nc) + ", Backup Save Count: " + std::to_string(bc));
        eng::Log::Info(nc > bc ? "Load Game >> Normal save count > Backup save count"
                               : "Load Game >> Backup save count > Normal save count");
        return nc > bc ? 0 : 1;
    }
    return ChooseByStamp(*normal, *backup);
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
        if (!c[i].ok) continue;
        good[i] = &c[i];
        out.newestCount = std::max(out.newestCount, c[i].order.saveCount);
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
    std::int64_t newestCount = 0;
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
            newestCount = out.newestCount;
            for (int i = 0; i < 2; ++i)
                if (texts[i] && !c[i].ok) SetAside(names[i]);
            if (out.chosen >= 0) {
                eng::json::Overwrite(c[out.chosen].tape, *this);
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
        newestCount = std::max(newestCount, out.newestCount);
        if (out.chosen >= 0) {
            eng::json::Overwrite(c[out.chosen].tape, *this);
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
    // The next save outranks every file read, also after a debug snapshot brought an older count.
    saveCount = std::max(saveCount, newestCount);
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
