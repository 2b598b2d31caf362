#pragma once
// `village --generate-map WORLD --seed N --out FILE`: lays out one world from the map data and
// the generator settings in the content folder and writes its layout file.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace game {

struct Generate_Map_Request {
    int world = 1;
    std::uint64_t seed = 0;
    std::string out;
    std::string contentDir;  // holds design/maps.json and worlds/generator.json
};

// Returns the process exit code; messages go to `err`.
int RunGenerateMap(const Generate_Map_Request& request, std::ostream& err);

}  // namespace game
