#include "game/tools/generate_map_command.h"

#include <filesystem>
#include <ostream>

#include "engine/platform/files.h"
#include "game/tools/world_layout_builder.h"

namespace game {
namespace {

// The layout goes only to a new name or over a regular file: a link or a device named by mistake
// is not replaced by a file.
std::string RefusedOutput(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
    if (st.type() == std::filesystem::file_type::not_found || st.type() == std::filesystem::file_type::regular) return {};
    return "it is not a regular file; give a new name or a layout file to replace";
}

// Written beside the target and renamed over it, so a failed run never leaves half a layout, nor
// its temporary file.
std::string WriteLayout(const std::string& path, const std::string& text) {
    const std::filesystem::path p(path);
    eng::Files folder(p.has_parent_path() ? p.parent_path().string() : ".");
    return folder.WriteText("/" + p.filename().string(), text) ? std::string() : folder.lastError();
}

}  // namespace

int RunGenerateMap(const Generate_Map_Request& req, std::ostream& err) {
    Map_Generator_Data_Result data = LoadMapGeneratorData(req.contentDir + "/design/maps.json");
    if (!data.ok()) return err << "village: " << data.error << "\n", 1;
    Generator_Config_Result config = LoadGeneratorConfig(req.contentDir + "/worlds/generator.json");
    if (!config.ok()) return err << "village: " << config.error << "\n", 1;
    World_Layout_Build_Result built = BuildWorldLayout(data.data, config.config, req.world, req.seed);
    if (!built.ok()) return err << "village: world " << req.world << " not generated: " << built.error << "\n", 1;
    std::string refused = RefusedOutput(req.out);
    if (refused.empty()) refused = WriteLayout(req.out, WorldLayoutToJson(built.layout));
    if (!refused.empty()) return err << "village: cannot write '" << req.out << "': " << refused << "\n", 1;
    size_t markers = 0;
    for (const auto& z : built.layout.zones) markers += z.markers.size();
    err << "village: world " << req.world << " (seed " << req.seed << "): " << built.layout.zones.size() << " zones, "
        << markers << " markers, " << built.layout.sites.size() << " sites written to " << req.out << "\n";
    return 0;
}

}  // namespace game
