// The design data at start: the first byte picks the asset that the rest replaces in a copy of
// the shipped folder. Whatever it holds, the load refuses it with a message or gives data.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/design_data.h"
#include "engine/platform/content.h"
#include "game/world/object_resources_data_library.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kAssets[] = {game::Design_Data::kSettingsFile, game::Design_Data::kDatabaseFile,
                                   game::Design_Data::kStaminaFile, game::Design_Data::kUnlockFile,
                                   "object_resources_datas.json"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch_Folder folder("design");
    // The program names the content folder, as the game's own does at start.
    static const bool content = (eng::Content::SetFolder(VILLAGE_CONTENT_DIR), true);
    (void)content;
    if (size == 0) return 0;
    folder.Clear();
    for (const char* asset : kAssets)
        std::filesystem::copy_file(game::Design_Data::DefaultFolder() + "/" + asset, folder.path() + "/" + asset);
    const char* asset = kAssets[data[0] % std::size(kAssets)];
    folder.Put(asset, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    std::string error;
    auto design = game::Design_Data::Load(folder.path(), error);
    if (!design && error.empty()) fuzz::Broken("design data refused without a message");
    std::vector<game::Object_Resources_Data> templates;
    error.clear();
    if (!game::Object_Resources_Data_Library::Read(folder.path() + "/object_resources_datas.json", templates, error) &&
        error.empty())
        fuzz::Broken("node templates refused without a message");
    return 0;
}
