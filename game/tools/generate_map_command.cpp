/*
 * Loads the map data and the generator settings, builds the layout and writes it out. The first
 * step that fails prints one line and ends the run with exit code 1, so nothing is written unless
 * the layout was built.
 */
#include "game/tools/generate_map_command.h"

#include <ostream>

#include "game/tools/tool_output.h"
#include "game/tools/world_layout_builder.h"

namespace game {
int RunGenerateMap(const Generate_Map_Request& req, std::ostream& err) {
    Map_Generator_Data_Result data = LoadMapGeneratorData(req.contentDir + "/design/maps.json");
    // The comma operator prints the message first and then yields 1 as the return value.
    if (!data.ok()) return err << "village: " << data.error << "\n", 1;
    Generator_Config_Result config = LoadGeneratorConfig(req.contentDir + "/worlds/generator.json");
    if (!config.ok()) return err << "village: " << config.error << "\n", 1;
    World_Layout_Build_Result built = BuildWorldLayout(data.data, config.config, req.world, req.seed);
    if (!built.ok())
        return err << "village: world " << req.world << " not generated: " << built.error << "\n", 1;
    // An empty string means the file was written; otherwise it is the reason.
    if (const std::string refused = WriteToolOutput(req.out, WorldLayoutToJson(built.layout));
        !refused.empty())
        return err << "village: cannot write '" << req.out << "': " << refused << "\n", 1;
    size_t markers = 0;
    for (const auto& z : built.layout.zones) markers += z.markers.size();
    // The success summary goes to err as well.
    err << "village: world " << req.world << " (seed " << req.seed << "): " << built.layout.zones.size()
        << " zones, " << markers << " markers, " << built.layout.sites.size() << " sites written to "
        << req.out << "\n";
    return 0;
}

}  // namespace game
