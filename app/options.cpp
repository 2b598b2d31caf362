/*
 * Turns the argument list into an Options value and an error text, and holds the help text.
 * ParseOptions makes one pass from left to right, where each flag takes its own value, has it
 * checked and writes its field. Rules that join several flags are checked after the pass, so the
 * order of flags on the command line does not matter to them. The first problem found ends the
 * parse, and the result then carries the options read so far beside the error.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

#include "game/tools/map_tool_command.h"

namespace app {
namespace {

// Takes the whole string or nothing: "12x" stops at the x, so p falls short of the end and the
// answer is false. Empty text, a leading space, a leading plus sign and a number past 64 bits fail
// too. A minus sign is accepted, so callers check the range themselves.
bool ParseInt(const std::string& s, std::int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Accepts what std::stod reads, so "0.5" and "1e3" are good. std::stod throws on text with no
// number and on one too large for a double, and the catch turns both into false.
bool ParseSeconds(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        // std::stod also reads "inf" and "nan". NaN must be stopped here, because the callers'
        // range tests (s < 0, s > limit) are both false for it and would let it through.
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Past these the run could not be counted in frames, nor the moved clock in its ticks.
constexpr double kMaxSimulateSeconds = 31'536'000;        // a year
// With a clock that ticks in nanoseconds this is 10^18 ticks, and a signed 64-bit count holds
// about 9.2 x 10^18, which leaves room to add the present time.
constexpr double kMaxClockOffsetSeconds = 1'000'000'000;  // about 31 years either way
constexpr std::int64_t kMaxFrames = 31'536'000LL * 60;      // a year of frames at 60 a second
// Also keeps both sides well inside int, which they are cast to once checked.
constexpr std::int64_t kMaxWindowSide = 16384;
constexpr std::int64_t kMaxZone = 99;

}  // namespace

// The limits here are typed out by hand, as they are in most error texts below, so a change to one
// of the constants above must be carried into both.
std::string UsageText() {
    return "Usage: village [flags]\n"
           "  --headless          run without a window, sound or GPU\n"
           "  --frames N          run N frames, then quit (0 to 1892160000, a year at 60 a second)\n"
           "  --simulate SECONDS  run this many seconds of game frames (at most a year), then quit\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --demo              show the engine demo scene instead of the game\n"
           "  --screenshot FILE   after the run, write the window's picture to FILE (PNG); the\n"
           "                      window is then 540x960 unless --window says otherwise\n"
           "  --window WxH        open the window at this size (e.g. 540x960) for this run only;\n"
           "                      otherwise it is sized from the display at the first start\n"
           "                      and keeps that size\n"
           "  --auto-order        the game places every request by itself (automatic ordering)\n"
           "  --autoplay          a player taps what a person taps, over automatic ordering\n"
           "                      (its seed is --seed N, else 1; the same seed replays the run)\n"
           "  --stay              with --autoplay: the player never travels through the portal,\n"
           "                      so a run plays on one world\n"
           "  --clock-offset SECONDS\n"
           "                      run the calendar clock this many seconds ahead (negative: behind;\n"
           "                      at most 1000000000 either way),\n"
           "                      e.g. 86400 to come back a day later\n"
           "  --generate-map WORLD --seed N --out FILE\n"
           "                      lay out world WORLD (1 to 3) with seed N into FILE\n"
           "  --map-tool OPERATION --layout FILE [--zone N] [--out FILE]\n"
           "                      a map generator operation on a world layout:\n"
           "                      walk-test (the walk unit, and every zone's markers reachable\n"
           "                      from the King),\n"
           "                      null-check (node templates the design data lacks),\n"
           "                      zone-folder (zone N's ring and markers), delete-zone (zone N's\n"
           "                      markers, into --out), delete-all-zones (into --out), reset (the\n"
           "                      generator's settings to their defaults, into --out; no --layout)\n"
           "  --import-design     read the design sheets into the design assets (content/design)\n"
           "  --export-design     write the design assets out as the design sheets\n"
           "  --sheets DIR        the sheets folder of --import-design and --export-design\n"
           "                      (default content/sheets; each spreadsheet is a sub-folder)\n"
           "  --bake-nav-tiles    build the navigation tiles of every world layout and write\n"
           "                      them beside it (content/worlds/worldN.navtiles)\n"
           "  --content DIR       the game's content folder (default: content beside the\n"
           "                      executable, else the installed share/village/content)\n"
           "  --debug             show the debug panel (save reset, cheats); a debug build\n"
           "                      always shows it\n"
           "  --help              show this text\n";
}

// Every element counts as a flag or a flag's value, so the program's own name must not be in args.
// A flag given twice keeps its last value. --help does not end the parse: a bad flag after it
// still gives an error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the flag's value and moves i onto it, so the loop's own ++i
        // then steps past it. The argument is not examined for leading dashes, which is what lets
        // "--clock-offset -3600" work. At the end of the list it sets r.error itself, so callers
        // just return r.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--frames") {
            std::int64_t n = 0;
            if (!value(v)) return r;
            // ParseInt must come first, as n means something only when it succeeds. 0 is a good
            // count and differs from no --frames at all, since the field is an optional.
            if (!ParseInt(v, n) || n < 0 || n > kMaxFrames)
                return {r.options, "--frames needs a whole number of frames from 0 to 1892160000 (a year at 60 a "
                                   "second), got '" + v + "'"};
            r.options.frames = n;
        } else if (a == "--simulate") {
            double s = 0;
            if (!value(v)) return r;
            if (!ParseSeconds(v, s) || s < 0 || s > kMaxSimulateSeconds)
                return {r.options, "--simulate needs seconds from 0 to 31536000 (a year), got '" + v + "'"};
            r.options.simulate = s;
        } else if (a == "--clock-offset") {
            double s = 0;
            if (!value(v)) return r;
            if (!ParseSeconds(v, s) || std::fabs(s) > kMaxClockOffsetSeconds)
                return {r.options, "--clock-offset needs a number of seconds from -1000000000 to 1000000000 "
                                   "(about 31 years), got '" + v + "'"};
            r.options.clockOffset = s;
        } else if (a == "--data-dir") {
            if (!value(v)) return r;
            // An empty dataDir stands for the platform's folder, so an empty value would otherwise
            // pass for a flag that was never given.
            if (v.empty()) return {r.options, "--data-dir needs a folder"};
            r.options.dataDir = v;
        } else if (a == "--demo") {
            r.options.demo = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            // The checks after the loop read an empty name as no screenshot asked for.
            if (v.empty()) return {r.options, "--screenshot needs a file name"};
            r.options.screenshot = v;
        } else if (a == "--window") {
            if (!value(v)) return r;
            // Splits at the first x: "540x960" gives "540" and "960". "540x" leaves an empty
            // second part and "540x960x2" leaves "960x2", and ParseInt refuses both. The npos test
            // has to stay ahead of the substr calls, because npos + 1 wraps round to 0.
            const std::size_t x = v.find('x');
            std::int64_t w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
                w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide)
                return {
                    r.options,
                    "--window needs WIDTHxHEIGHT in pixels from 1 to 16384, e.g. 540x960, got '" + v + "'"};
            // Width and height are set together, so the later check against --headless needs to
            // look at the width alone.
            r.options.windowWidth = static_cast<int>(w);
            r.options.windowHeight = static_cast<int>(h);
        } else if (a == "--generate-map") {
            std::int64_t n = 0;
            if (!value(v)) return r;
            if (!ParseInt(v, n) || n < 1 || n > 99) return {r.options, "--generate-map needs a world number from 1, got '" + v + "'"};
            r.options.generateMapWorld = static_cast<int>(n);
        } else if (a == "--seed") {
            std::int64_t n = 0;
            if (!value(v)) return r;
            if (!ParseInt(v, n) || n < 0) return {r.options, "--seed needs a whole number >= 0, got '" + v + "'"};
            // The seed is read as a signed number, so the largest accepted is 2^63 - 1, and the
            // cast keeps the value because negatives are already refused.
            r.options.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--out") {
            if (!value(v)) return r;
            if (v.empty()) return {r.options, "--out needs a file"};
            r.options.out = v;
        } else if (a == "--import-design") {
            r.options.importDesign = true;
        } else if (a == "--export-design") {
            r.options.exportDesign = true;
        } else if (a == "--debug") {
            r.options.debug = true;
        } else if (a == "--auto-order") {
            r.options.autoOrder = true;
        } else if (a == "--autoplay") {
            r.options.autoplay = true;
        } else if (a == "--stay") {
            r.options.stay = true;
        } else if (a == "--bake-nav-tiles") {
            r.options.bakeNavTiles = true;
        } else if (a == "--content") {
            if (!value(v)) return r;
            if (v.empty()) return {r.options, "--content needs a folder"};
            r.options.contentDir = v;
        } else if (a == "--map-tool") {
            if (!value(v)) return r;
            // Unknown names stop here, so the questions asked about the operation after the loop
            // only meet known ones.
            if (!game::IsMapToolOperation(v)) return {r.options, "--map-tool has no operation '" + v + "'"};
            r.options.mapTool = v;
        } else if (a == "--layout") {
            if (!value(v)) return r;
            if (v.empty()) return {r.options, "--layout needs a file"};
            r.options.layout = v;
        } else if (a == "--zone") {
            std::int64_t n = 0;
            if (!value(v)) return r;
            if (!ParseInt(v, n) || n < 0 || n > kMaxZone)
                return {r.options, "--zone needs a zone number from 0 to " + std::to_string(kMaxZone) + ", got '" + v + "'"};
            r.options.zone = static_cast<int>(n);
        } else if (a == "--sheets") {
            if (!value(v)) return r;
            if (v.empty()) return {r.options, "--sheets needs a folder"};
            r.options.sheetsDir = v;
        } else {
            r.error = "unknown flag '" + a + "'";
            return r;
        }
    }
    if (!r.options.screenshot.empty() && r.options.headless)
        return {r.options, "--screenshot needs the window; it cannot be used with --headless"};
    // Asks whether the flags were given, not what they hold, so "--frames 0" is enough.
    if (!r.options.screenshot.empty() && !r.options.frames && !r.options.simulate)
        return {r.options, "--screenshot needs --frames N or --simulate SECONDS to know when to take it"};
    if (r.options.windowWidth && r.options.headless)
        return {r.options, "--window needs the window; it cannot be used with --headless"};
    if (r.options.importDesign && r.options.exportDesign)
        return {r.options, "--import-design and --export-design go one way each; give one of them"};
    if (!r.options.sheetsDir.empty() && !r.options.importDesign && !r.options.exportDesign)
        return {r.options, "--sheets needs --import-design or --export-design"};
    if (r.options.stay && !r.options.autoplay) return {r.options, "--stay needs --autoplay"};
    if (!r.options.mapTool.empty()) {
        const std::string& op = r.options.mapTool;
        // The two sides differ in both wrong cases: a layout needed but not given, and a layout
        // given but not read. The message then picks the one that applies.
        if (game::MapToolNeedsLayout(op) != !r.options.layout.empty())
            return {r.options, game::MapToolNeedsLayout(op) ? "--map-tool " + op + " needs --layout FILE"
                                                            : "--map-tool " + op + " reads no --layout"};
        if (game::MapToolNeedsZone(op) && !r.options.zone) return {r.options, "--map-tool " + op + " needs --zone N"};
        if (game::MapToolWrites(op) && r.options.out.empty()) return {r.options, "--map-tool " + op + " needs --out FILE"};
    } else if (!r.options.layout.empty() || r.options.zone) {
        // --out is not refused here, since --generate-map uses it too.
        return {r.options, "--layout and --zone go with --map-tool"};
    }
    // Tests that a seed was given, so seed 0 passes.
    if (r.options.generateMapWorld && (!r.options.seed || r.options.out.empty()))
        r.error = "--generate-map needs --seed N and --out FILE";
    return r;
}

}  // namespace app
