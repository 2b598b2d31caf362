// The start-up load of the save files. The input is the normal file; bytes after a first NUL
// are the backup. Whatever the files hold, the load ends, and the save it leaves writes a text
// that reads back to itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/json.h"
#include "game/foundation/save.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch_Folder folder("save");
    folder.Clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    folder.Put("vlm", input.substr(0, nul));
    if (nul != std::string_view::npos) folder.Put("vlm_bk", input.substr(nul + 1));

    game::Save save = game::Save::Shipped();
    save.LoadGameProgress(nullptr);
    const std::string text = eng::json::Write(save);
    game::Save again = game::Save::Shipped();
    if (!eng::json::ReadOverwrite(text, again)) fuzz::Broken("the loaded save writes a text that does not read");
    if (eng::json::Write(again) != text) fuzz::Broken("the loaded save does not read back to itself");
    return 0;
}
