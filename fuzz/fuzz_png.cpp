// PNG decoding (fog tiles inside the save, the sprite atlas): any bytes decode or are refused
// with a reason, and a picture comes back no larger than the game accepts.
#include <cstdint>
#include <span>

#include "engine/render/png.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (eng::PixelFormat format : {eng::PixelFormat::RGBA8, eng::PixelFormat::Alpha8}) {
        eng::ImageResult r = eng::DecodePng(std::span<const std::uint8_t>(data, size), format);
        if (!r.ok() && r.error.empty()) fuzz::Broken("a picture refused without a reason");
        if (r.ok() && std::int64_t{r.texture->width()} * r.texture->height() > eng::kMaxPngPixels)
            fuzz::Broken("a picture larger than the game accepts was decoded");
    }
    return 0;
}
