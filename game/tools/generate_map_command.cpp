#include "game/tools/generate_map_command.h"

#include <cstdio>
#include <fstream>
#include <ostream>

#include "game/tools/world_layout_builder.h"

namespace game {
namespace {

// Written beside the target and renamed over it, so a failed run never leaves half a layout.
bool WriteFile(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

int RunGenerateMap(const Generate_Map_Request& req, std::ostream& err) {
    Map_Generator_Data_Result data = LoadMapGeneratorData(req.contentDir + "/design/maps.json");
    if (!data.ok()) return err << "village: " << data.error << "\n", 1;
    Generator_Config_Result config = LoadGeneratorConfig(req.contentDir + "/worlds/generator.json");
    if (!config.ok()) return err << "village: " << config.error << "\n", 1;
    World_Layout_Build_Result built = BuildWorldLayout(data.data, config.config, req.world, req.seed);
    if (!built.ok()) return err << "village: world " << req.world << " not generated: " << built.error << "\n", 1;
    if (!WriteFile(req.out, WorldLayoutToJson(built.layout)))
        return err << "village: cannot write '" << req.out << "'\n", 1;
    size_t markers = 0;
    for (const auto& z : built.layout.zones) markers += z.markers.size();
    err << "village: world " << req.world << " (seed " << req.seed << "): " << built.layout.zones.size() << " zones, "
        << markers << " markers, " << built.layout.sites.size() << " sites written to " << req.out << "\n";
    return 0;
}

}  // namespace game
