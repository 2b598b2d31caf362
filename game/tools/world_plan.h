#pragma once
// What the generator places in a world besides its markers: how many sites of each kind, which
// special places, bosses, landmarks and obstacles. Read from content/worlds/generator.json
// together with the generator's settings.
#include <string>
#include <vector>

#include "game/tools/map_generator.h"

namespace game {

struct World_Plan {
    int world = 1;
    int mapNumber = 0;              // entry of the map data, from 0
    std::string groundTile;
    float groundMargin = 6;         // ground beyond the outermost ring
    int houses = 0, buildings = 0, decorations = 0, farms = 0, plotsPerFarm = 4;
    int treasureHoles = 0, lakes = 0, cliffs = 0;
    std::vector<std::string> bosses;     // beast templates, in chain order
    std::vector<std::string> landmarks;  // sprite names
    float copperGateRange = 24;
    // The zone whose outer edge bounds the places above; -1 is the outermost. A world that grows
    // rings keeps its places (and their save keys) where they were.
    int placesWithinZone = -1;
};

struct Generator_Config {
    Map_Generator_Settings settings;
    // From zone denseFromZone on (-1: none), markers are scattered with these grid and minimum
    // gaps; the zones inside keep those of `settings`, so a denser outer map leaves the opening as it was.
    Map_Generator_Settings denseSettings;
    int denseFromZone = -1;
    std::vector<World_Plan> worlds;
    const World_Plan* Find(int world) const;
};

struct Generator_Config_Result {
    Generator_Config config;
    std::string error;
    bool ok() const { return error.empty(); }
};

Generator_Config_Result ParseGeneratorConfig(const std::string& text);
Generator_Config_Result LoadGeneratorConfig(const std::string& path);

}  // namespace game
