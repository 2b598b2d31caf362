// A world layout: any text is refused with a message naming the field, or reads into a layout
// whose numbers the world can be built from.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "game/world/world_layout.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::Log::SetSink([](eng::LogLevel, const std::string&) {}), true);
    (void)quiet;
    game::World_Layout_Result r = game::ParseWorldLayout(std::string(reinterpret_cast<const char*>(data), size));
    if (!r.ok()) return 0;
    const game::World_Layout& w = r.layout;
    if (!(w.ground.radius > 0 && w.ground.radius <= game::World_Layout::kMaxGroundRadius))
        fuzz::Broken("a layout was read with a ground the world cannot be sized by");
    for (const auto& z : w.zones)
        for (const auto& m : z.markers)
            if (!std::isfinite(m.position.x) || !std::isfinite(m.position.z)) fuzz::Broken("a marker lies nowhere");
    return 0;
}
