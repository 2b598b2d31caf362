// The start-up load of the save files and the choice between them. The input is the normal file;
// bytes after a first NUL are the backup. Whatever the files hold, the load ends and:
// - it plays a world the game has, and its save count can still count up;
// - each file is either where it was or kept aside whole, never lost;
// - the save it leaves writes a text that reads back to itself;
// - the next save is the one the next start loads, unless the backup is stamped now or later.
// Built twice: fuzz_save_text mutates bytes, fuzz_save_structure the JSON (json_mutator.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"
#include "json_mutator.h"
#include "scratch_folder.h"

namespace {

constexpr int kShippedWorlds = 3;

// The file, or a copy kept aside under NAME.damaged-..., holds exactly the text.
bool KeptWhole(fuzz::Scratch_Folder& folder, const std::string& name, std::string_view text) {
    if (folder.files().ReadText("/" + name) == std::optional<std::string>(std::string(text))) return true;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        const std::string file = e.path().filename().string();
        if (file.rfind(name + ".damaged-", 0) == 0 && folder.files().ReadText("/" + file) == std::string(text))
            return true;
    }
    return false;
}

// The backup's save stamp as the load reads it, if it has one.
std::optional<std::int64_t> BackupStamp(fuzz::Scratch_Folder& folder) {
    const std::optional<std::string> text = folder.files().ReadText(game::Save::kBackupFile);
    game::Save backup;
    if (!text || !eng::json::ReadOverwrite(*text, backup)) return std::nullopt;
    return backup.save_Time_Inventory.TryGetSaveDateTime();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch_Folder folder("save");
    folder.Clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view normal = input.substr(0, nul);
    const std::optional<std::string_view> backup =
        nul == std::string_view::npos ? std::nullopt : std::optional(input.substr(nul + 1));
    folder.Put("vlm", normal);
    if (backup) folder.Put("vlm_bk", *backup);

    game::Save save = game::Save::Shipped();
    save.LoadGameProgress(nullptr, kShippedWorlds);
    if (save.currentWorld < 0 || save.currentWorld >= kShippedWorlds) fuzz::Broken("the load plays a world the game lacks");
    if (save.saveCount < 0 || save.saveCount == INT64_MAX) fuzz::Broken("the load leaves a save count that cannot count up");
    if (!KeptWhole(folder, "vlm", normal) || (backup && !KeptWhole(folder, "vlm_bk", *backup)))
        fuzz::Broken("a save file was lost or changed by the load");

    const std::string text = eng::json::Write(save);
    game::Save again = game::Save::Shipped();
    if (!eng::json::ReadOverwrite(text, again)) fuzz::Broken("the loaded save writes a text that does not read");
    if (eng::json::Write(again) != text) fuzz::Broken("the loaded save does not read back to itself");

    if (!save.SaveNow()) return 0;
    const std::optional<std::int64_t> backupStamp = BackupStamp(folder);
    if (backupStamp && *backupStamp >= game::NowUnixSeconds()) return 0;
    std::string loaded;
    game::Save::onOldPlayerCheck.Add([&](bool, bool, const std::string& condition) { loaded = condition; });
    game::Save next = game::Save::Shipped();
    next.LoadGameProgress(nullptr, kShippedWorlds);
    game::Save::onOldPlayerCheck.Clear();
    if (loaded != "Normal save parsing") fuzz::Broken("the next start does not load the save just written");
    return 0;
}
