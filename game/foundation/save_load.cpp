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

// A world record's index alone.
struct World_Index {
    int world = 0;
    template <class V> void visit(V& v) { v("world", world); }
};

// What the choice reads besides the stamps, as the live save reads it: the save count, and the
// world a file plays with the worlds it holds records for.
struct Save_Order {
    int currentWorld = 0;
    std::vector<World_Index> datas;
    std::int64_t saveCount = 0;
    template <class V> void visit(V& v) {
        v("currentWorld", currentWorld);
        v("datas", datas);
        v("saveCount", saveCount);
    }
};

// One file leads the other by at most this many saves: more would take a million pauses while
// the other file is never written. A larger lead, a negative count or one stuck at the maximum is
// damage, and the stamps decide instead.
constexpr std::int64_t kPlausibleSaveLead = 1000000;
// Saves come a second apart at the quickest (pauses, focus losses, backups), so a lead is also
// bounded by the time from the other file's stamp to the leader's; on top of that, a few saves a
// clock set back stamped earlier than the file they outrank.
constexpr std::int64_t kSecondsPerSave = 1;
constexpr std::int64_t kSaveLeadSlack = 100;
bool SaneCount(std::int64_t c) {
    return c >= 0 && c < INT64_MAX;
}

// A text parsed once: the tape the live save is read from if it is chosen, and the save count
// and time stamp the choice looks at.
struct Candidate {
    eng::json::Tape tape;
    Save_Time_Inventory time;
    Save_Order order;
    bool ok = false;
};

// The lead over `other` the stamps allow `leader`; only the plausible lead when a stamp is
// missing (files of older versions).
std::int64_t AllowedLead(const Candidate& leader, const Candidate& other) {
    const std::optional<std::int64_t> a = leader.time.TryGetSaveDateTime(),
                                      b = other.time.TryGetSaveDateTime();
    if (!a || !b) return kPlausibleSaveLead;
    const std::int64_t span = *a > *b ? *a - *b : 0;
    return std::min(kPlausibleSaveLead, kSaveLeadSlack + span / kSecondsPerSave);
}

// Whether the save counts order the two files: both sane, and the lead one the time allows.
bool CountsOrder(const Candidate& a, const Candidate& b) {
    const std::int64_t ac = a.order.saveCount, bc = b.order.saveCount;
    if (!SaneCount(ac) || !SaneCount(bc)) return false;
    return ac >= bc ? ac - bc <= AllowedLead(a, b) : bc - ac <= AllowedLead(b, a);
}

struct Outcome {
    bool damaged = false;  // some text did not parse
    int chosen = -1;       // 0 normal, 1 backup, -1 none usable
    std::int64_t newestCount = 0;  // the highest trusted save count of the good copies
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
// they were written, unless its lead is more than the stamps allow; files of older versions,
// without it, fall back to the stamps.
int Choose(const Candidate* normal, const Candidate* backup) {
    if (!backup) return 0;
    if (!normal) return 1;
    eng::Log::Info("Load Game >> Had both save");
    const std::int64_t nc = normal->order.saveCount, bc = backup->order.saveCount;
    if (nc != bc && !CountsOrder(*normal, *backup)) {
        eng::Log::Warning("Load Game >> Save counts " + std::to_string(nc) + " and " + std::to_string(bc) +
                          " are not plausible; the save stamps decide");
    } else if (nc != bc) {
        eng::Log::Info("Normal Save Count: " + std::to_string(nc) + ", Backup Save Count: " + std::to_string(bc));
        eng::Log::Info(nc > bc ? "Load Game >> Normal save count > Backup save count"
                               : "Load Game >> Backup save count > Normal save count");
        return nc > bc ? 0 : 1;
    }
    return ChooseByStamp(*normal, *backup);
}

// The highest count the next save must outrank: both counts when they order the files, else only
// the sane one (the lower, when one leads by too much).
std::int64_t NewestTrustedCount(const Candidate* normal, const Candidate* backup) {
    if (!normal || !backup) {
        const Candidate* only = normal ? normal : backup;
        return only && SaneCount(only->order.saveCount) ? only->order.saveCount : 0;
    }
    const std::int64_t nc = normal->order.saveCount, bc = backup->order.saveCount;
    if (CountsOrder(*normal, *backup)) return std::max(nc, bc);
    if (SaneCount(nc) && SaneCount(bc)) return std::min(nc, bc);
    return SaneCount(nc) ? nc : SaneCount(bc) ? bc : 0;
}

// A save file that is there but does not read as a file (a folder, a FIFO, a device) is damaged:
// said, kept aside so the next save can take its name, and skipped.
std::optional<std::string> ReadSaveFile(const char* name, bool& damaged) {
    eng::Files& files = eng::Files::Current();
    std::optional<std::string> text = files.ReadText(name);
    if (text || !files.Exists(name)) return text;
    eng::Log::Error(std::string(Save::kDamagedCondition) + " " + name + ": it cannot be read as a file");
    SetAside(name);
    damaged = true;
    return text;
}

bool HasRecord(const Save_Order& o, int world) {
    return std::any_of(o.datas.begin(), o.datas.end(), [&](const World_Index& d) { return d.world == world; });
}

// A file without a record of the world it plays (an emptied or cut "datas") while the other file
// of the pair holds that record would make the world anew and lose it: it counts as damaged.
void RefuseShortWorldList(Candidate* (&good)[2], const char* const (&names)[2], Outcome& out,
                          int shippedWorlds) {
    if (!good[0] || !good[1]) return;
    bool shortList[2];
    int world[2];
    for (int i = 0; i < 2; ++i) {
        const Save_Order& o = good[i]->order;
        world[i] = Save::WorldToPlay(o.currentWorld, o.datas, shippedWorlds);
        shortList[i] = !HasRecord(o, world[i]);
    }
    // At most one is refused: the other is then not short.
    for (int i = 0; i < 2; ++i) {
        const int other = 1 - i;
        if (!shortList[i] || shortList[other] || !HasRecord(good[other]->order, world[i])) continue;
        eng::Log::Error(std::string(Save::kDamagedCondition) + " " + names[i] + ": no record of world " +
                        std::to_string(world[i]) + ", which the other save holds");
        good[i]->ok = false;
        good[i] = nullptr;
        out.damaged = true;
        return;
    }
}

// Parses the texts found and chooses; texts[i] empty-optional when that source is missing.
Outcome Pick(const std::optional<std::string> (&texts)[2], const char* const (&names)[2], Candidate (&c)[2],
             int shippedWorlds) {
    Outcome out;
    static const char* const found[2] = {"Load Game >> Had normal save", "Load Game >> Had backup save"};
    Candidate* good[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        if (!texts[i]) continue;
        eng::Log::Info(found[i]);
        ParseCandidate(*texts[i], names[i], c[i], out);
        if (c[i].ok) good[i] = &c[i];
    }
    RefuseShortWorldList(good, names, out, shippedWorlds);
    if (good[0] || good[1]) out.chosen = Choose(good[0], good[1]);
    out.newestCount = NewestTrustedCount(good[0], good[1]);
    return out;
}

}  // namespace

void Save::LoadGameProgress(const std::function<void()>& loadCallback, int shippedWorlds) {
    eng::Prefs& prefs = eng::Prefs::Current();
    eng::Files& files = eng::Files::Current();
    const bool isHadSaveFile = prefs.GetInt(kSaveFileHadKey) == 1;
    const bool legacy = prefs.HasKey(kLegacyKey) || prefs.HasKey(kLegacyBackupKey);
    const bool anyFile = files.Exists(kSaveFile) || files.Exists(kBackupFile);

    const std::int64_t liveCount = saveCount;  // a scene loaded again keeps the run's count
    bool parsed = false;
    bool damaged = false;
    std::int64_t newestCount = 0;
    std::string condition;
    if (anyFile || !legacy) {
        if (!anyFile) {
            eng::Log::Info("Load Game >> Not had both save");
            condition = "Not had both save";
        } else {
            const std::optional<std::string> texts[2] = {ReadSaveFile(kSaveFile, damaged),
                                                         ReadSaveFile(kBackupFile, damaged)};
            const char* const names[2] = {kSaveFile, kBackupFile};
            Candidate c[2];
            Outcome out = Pick(texts, names, c, shippedWorlds);
            damaged = damaged || out.damaged;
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
        Outcome out = Pick(texts, names, c, shippedWorlds);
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
    if (parsed) RestoreAfterLoad(shippedWorlds);
    // The next save outranks every file read, also after a debug snapshot brought an older count
    // or the chosen file's count was not trusted.
    saveCount = std::max(liveCount, newestCount);
    eng::Log::Info("Load Game >> Done");
    if (loadCallback) loadCallback();
    onGameProgressionLoaded.Invoke();
}

void Save::RestoreAfterLoad(int shippedWorlds) {
    if (isUsingSaveSlotDebug) {
        const std::string kept = eng::json::Dump(eng::json::ToJson(save_Slot));
        const Save_Slot::Data* slot = currentSaveSlotName.empty() ? nullptr : save_Slot.GetData(currentSaveSlotName);
        const std::string text = slot ? slot->jsonData : save_Slot.jsonDataMainSaveSlot;
        const std::string name = slot ? slot->saveName : "";
        // No copy yet (the switch is new to this save): what was loaded is the normal progress.
        if (!text.empty()) {
            if (!eng::json::ReadOverwrite(text, *this)) eng::Log::Error("Load Game >> The debug snapshot does not parse");
            eng::json::ReadOverwrite(kept, save_Slot);
            if (slot) currentSaveSlotName = name;
        }
    }
    const int world = WorldToPlay(currentWorld, datas, shippedWorlds);
    if (world != currentWorld) {
        eng::Log::Error("Load Game >> currentWorld " + std::to_string(currentWorld) + " is no world of the game; world " +
                        std::to_string(world) + " is played");
        currentWorld = world;
    }
}

}  // namespace game
