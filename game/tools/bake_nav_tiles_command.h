#pragma once
// `village --bake-nav-tiles`: builds the navigation tiles of every shipped world layout
// (worlds/worldN.json) and writes them beside it (worlds/worldN.navtiles), where a start reads
// them instead of building. Run it after changing a layout or the navigation build; a test checks
// that the shipped tiles are what a fresh build makes.
#include <iosfwd>
#include <string>

namespace game {

// Returns the process exit code; messages go to `err`.
int RunBakeNavTiles(const std::string& worldsFolder, std::ostream& err);

}  // namespace game
