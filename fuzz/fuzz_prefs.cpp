// The stored preferences file: any text opens (a damaged one is kept aside and the preferences
// start empty), writes back, and opens again to the same keys.
#include <cstdint>
#include <string_view>

#include "engine/platform/prefs.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch_Folder folder("prefs");
    folder.Clear();
    folder.Put("prefs.json", std::string_view(reinterpret_cast<const char*>(data), size));
    auto prefs = eng::Prefs::OpenFile(folder.filesPtr(), "/prefs.json");
    prefs->SetInt("is_save_file_had", 1);
    if (!prefs->Flush()) fuzz::Broken("the preferences could not be written back");
    auto again = eng::Prefs::OpenFile(folder.filesPtr(), "/prefs.json");
    if (again->Keys() != prefs->Keys()) fuzz::Broken("the written preferences open to other keys");
    return 0;
}
