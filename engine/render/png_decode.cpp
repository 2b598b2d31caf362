#include <cstring>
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
namespace {

std::string Reason() {
    const char* why = stbi_failure_reason();
    return why ? why : "unknown reason";
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The bytes must be whole chunks up to the end chunk: the decoder would otherwise size its
// buffers by the lengths a damaged file claims (also in a header made of the last few bytes).
// Empty data chunks are refused too: the decoder copies an empty first one from nowhere.
bool ChunksWithin(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8;  // the signature
    while (at + 12 <= bytes.size()) {
        const std::uint64_t length = BigEndian32(bytes.data() + at);
        const std::uint8_t* type = bytes.data() + at + 4;
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(type, "IEND", 4) == 0) return true;  // what follows is not read
        if (length == 0 && std::memcmp(type, "IDAT", 4) == 0) return false;
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

}  // namespace

static_assert(kMaxPngSide == STBI_MAX_DIMENSIONS);

ImageResult DecodePng(std::span<const std::uint8_t> bytes, PixelFormat format, std::string name) {
    if (bytes.empty()) return {nullptr, "empty PNG data"};
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return {nullptr, "PNG data too large"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) return {nullptr, "not a PNG image: " + Reason()};
    if (std::int64_t{w} * h > kMaxPngPixels)
        return {nullptr, "PNG image of " + std::to_string(w) + "x" + std::to_string(h) +
                             " is larger than any the game uses"};
    if (!ChunksWithin(bytes))
        return {nullptr, "damaged PNG image: its chunks are cut short, empty or without an end"};
    stbi_uc* decoded = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!decoded) return {nullptr, "damaged PNG image: " + Reason()};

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
