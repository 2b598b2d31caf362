#pragma once
// Command-line flags of the village executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<std::int64_t> frames;   // --frames N
    std::optional<double> simulate;       // --simulate SECONDS
    std::string dataDir;                  // --data-dir DIR; empty: the platform's folder
    bool demo = false;                    // --demo: the engine demo scene instead of the game
    std::string screenshot;               // --screenshot FILE: PNG of the window after the run
    double clockOffset = 0;               // --clock-offset SECONDS: the wall clock runs this far ahead
    std::optional<int> generateMapWorld;  // --generate-map WORLD (with --seed N --out FILE)
    std::optional<std::uint64_t> seed;    // --seed N
    std::string out;                      // --out FILE
    bool importDesign = false;            // --import-design: content/sheets -> content/design
    bool exportDesign = false;            // --export-design: content/design -> content/sheets
    bool autoOrder = false;               // --auto-order: the game places every request by itself
    bool autoplay = false;                // --autoplay: the headless player plays (--seed N: its seed)
    bool stay = false;                    // --stay: the headless player never travels to another world
    bool bakeNavTiles = false;            // --bake-nav-tiles: content/worlds/worldN.navtiles
    std::string sheetsDir;                // --sheets DIR; empty: content/sheets
    bool debug = false;                   // --debug: the play scene has the debug panel
    std::string contentDir;               // --content DIR; empty: beside the executable or installed
    std::optional<int> windowWidth, windowHeight;  // --window WxH: the desktop window's size, not stored
    std::string mapTool;                  // --map-tool OPERATION (with --layout, --zone, --out)
    std::string layout;                   // --layout FILE: the world layout a map tool reads
    std::optional<int> zone;              // --zone N
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the flags are good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
