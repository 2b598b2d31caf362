#pragma once
// Builds a whole world layout: the King's place, sites, farms, special places, bosses, landmarks
// and obstacles first, then the map generator scatters the markers around them.
#include <cstdint>
#include <string>

#include "game/tools/map_generator_data.h"
#include "game/tools/world_plan.h"
#include "game/world/world_layout.h"

namespace game {

struct World_Layout_Build_Result {
    World_Layout layout;
    std::string error;  // empty when the layout was built and passed every check
    bool ok() const { return error.empty(); }
};

World_Layout_Build_Result BuildWorldLayout(const Map_Generator_Data& data, const Generator_Config& config, int world,
                                           std::uint64_t seed);

}  // namespace game
