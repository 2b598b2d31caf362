/*
 * Goes through the numbered layouts, builds the tiles of each and writes them out, stopping with
 * exit code 1 at the first failure. Files written before that point stay on disk.
 */
#include "game/tools/bake_nav_tiles_command.h"

#include <filesystem>
#include <ostream>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/world/layout_navigation.h"
#include "game/world/world_layout.h"

namespace game {

int RunBakeNavTiles(const std::string& worldsFolder, std::ostream& err) {
    eng::Log::SetConsoleEnabled(true);  // why a build fails
    eng::Files folder(worldsFolder);
    int baked = 0;
    // The numbers must run from 1 without a gap: with world1 and world3 present, the loop ends
    // after world1 and still returns 0.
    for (int n = 1; std::filesystem::exists(worldsFolder + "/world" + std::to_string(n) + ".json"); ++n, ++baked) {
        const std::string path = worldsFolder + "/world" + std::to_string(n) + ".json";
        World_Layout_Result loaded = LoadWorldLayout(path);
        if (!loaded.ok()) return err << "village: " << path << ": " << loaded.error << "\n", 1;
        const std::vector<unsigned char> tiles = ShippedNavTilesOf(loaded.layout);
        if (tiles.empty()) return err << "village: " << path << ": its ground makes no navigation mesh\n", 1;
        const std::string out = ShippedNavTilesPath(path);
        // The folder object already stands for worldsFolder, so it gets the bare file name and not
        // the full path in `out`.
        if (!folder.WriteBytes(std::filesystem::path(out).filename().string(), tiles))
            return err << "village: cannot write '" << out << "'\n", 1;
        err << "village: " << out << ": " << tiles.size() << " bytes\n";
    }
    // Finding no layout counts as a failure, so a wrong folder does not pass for a successful run.
    if (baked == 0) return err << "village: no world layout in " << worldsFolder << "\n", 1;
    return 0;
}

}  // namespace game
