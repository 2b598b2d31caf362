#include <fstream>
#include <iterator>

#include "engine/render/png.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace eng {

static_assert(kMaxPngSide == STBI_MAX_DIMENSIONS);

ImageResult DecodePng(std::span<const std::uint8_t> bytes, PixelFormat format, std::string name) {
    if (bytes.empty()) return {nullptr, "empty PNG data"};
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return {nullptr, "PNG data too large"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return {nullptr, std::string("not a PNG image: ") + stbi_failure_reason()};
    stbi_uc* decoded = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!decoded) return {nullptr, std::string("damaged PNG image: ") + stbi_failure_reason()};

    auto tex = std::make_shared<Texture>(w, h, format, std::move(name));
    auto& px = tex->pixels();
    const std::size_t count = static_cast<std::size_t>(w) * h;
    if (format == PixelFormat::RGBA8) {
        px.assign(decoded, decoded + count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i) px[i] = decoded[i * 4 + 3];
    }
    stbi_image_free(decoded);
    return {tex, {}};
}

ImageResult LoadPngFile(const std::string& path, PixelFormat format) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot open " + path};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageResult r = DecodePng(bytes, format, path);
    if (!r.ok()) r.error = path + ": " + r.error;
    return r;
}

}  // namespace eng
