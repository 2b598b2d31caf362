#pragma once
// `village --map-tool OPERATION --layout FILE [--zone N] [--out FILE]`: the map generator's
// operations that make sense without an editor, on a world's layout file (content/worlds/).
//   walk-test         every zone's markers reachable from the King on the navigation mesh, and
//                     the walk unit: how far a worker at the base speed walks in 7 s
//   null-check        markers, sites and special places whose node template the design data
//                     does not know (they would spawn without their data and look)
//   zone-folder       zone N's folder: its name, ring and marker count
//   delete-zone       the layout without zone N's markers, written to --out
//   delete-all-zones  the layout without any zone's markers, written to --out
//   reset             the generator's settings (worlds/generator.json) back to their defaults,
//                     written to --out; no --layout
// The preview toggles and the 2-D mode draw in an editor's scene view; they have nothing to do
// here.
#include <iosfwd>
#include <optional>
#include <string>

namespace game {

struct Map_Tool_Request {
    std::string operation;
    std::string layout;       // the world layout read
    std::optional<int> zone;  // zone-folder and delete-zone
    std::string out;          // delete-zone, delete-all-zones and reset
    std::string contentDir;   // holds design/ and worlds/
};

// The operations' names, for the flag's check and its help text.
bool IsMapToolOperation(const std::string& name);
bool MapToolNeedsLayout(const std::string& name);
bool MapToolNeedsZone(const std::string& name);
bool MapToolWrites(const std::string& name);

// Returns the process exit code: 0 done, 1 a problem found or a file that cannot be read or
// written. Findings go to `out`, failures to `err`.
int RunMapTool(const Map_Tool_Request& request, std::ostream& out, std::ostream& err);

}  // namespace game
