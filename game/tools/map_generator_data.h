#pragma once
// Reading and checking the map generator's balancing input (game/foundation/map_generator_data.h).
#include <string>

#include <nlohmann/json.hpp>

#include "game/foundation/map_generator_data.h"

namespace game {

struct Map_Generator_Data_Result {
    Map_Generator_Data data;
    std::string error;  // names the map, sector and value at fault
    bool ok() const { return error.empty(); }
};

// Reads and checks the data: every value that would make the generator divide by zero, loop
// without end or lay out an empty or inverted ring is an error.
Map_Generator_Data_Result ParseMapGeneratorData(const std::string& text);
Map_Generator_Data_Result LoadMapGeneratorData(const std::string& path);

}  // namespace game
