#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <future>
#include <optional>

#include "engine/platform/files.h"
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
#include <png.h>
#include <zlib.h>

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

namespace {

// The size of a whole, sane PNG, or why it is not one.
std::string Check(std::span<const std::uint8_t> bytes, int& w, int& h) {
    if (bytes.empty()) return "empty PNG data";
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return "PNG data too large";
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &w, &h, &channels))
        return "not a PNG image: " + Reason();
    if (std::int64_t{w} * h > kMaxPngPixels)
        return "PNG image of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than any the game uses";
    if (!ChunksWithin(bytes)) return "damaged PNG image: its chunks are cut short, empty or without an end";
    return {};
}

// Bytes already checked. libpng writes the rows straight into the result, so a large image
// needs no second buffer of its size while it decodes.
LatePixels Pixels(std::span<const std::uint8_t> bytes, PixelFormat format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {{}, std::string("damaged PNG image: ") + image.message};
    image.format = PNG_FORMAT_RGBA;
    LatePixels out;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        return {{}, "damaged PNG image: " + why};
    }
    if (format == PixelFormat::Alpha8) {
        const std::size_t count = out.pixels.size() / 4;
        for (std::size_t i = 0; i < count; ++i) out.pixels[i] = out.pixels[i * 4 + 3];
        out.pixels.resize(count);
        out.pixels.shrink_to_fit();
    }
    return out;
}

// A chunk's type, data and length, once its CRC is found right.
struct Chunk {
    const std::uint8_t* type = nullptr;
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    bool Is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

// The chunk at `at` of bytes whose chunks ChunksWithin passed, or none when its CRC is wrong.
std::optional<Chunk> ChunkAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    Chunk c{bytes.data() + at + 4, bytes.data() + at + 8, BigEndian32(bytes.data() + at)};
    const uLong crc = crc32(crc32(0, nullptr, 0), c.type, 4 + c.length);
    if (crc != BigEndian32(c.data + c.length)) return std::nullopt;
    return c;
}

// One inflater a thread, reset for each mask: set up anew, each of a start's hundreds of small
// masks paid more for the inflater's state than for its inflate.
struct Inflater {
    z_stream z{};
    bool ready = inflateInit(&z) == Z_OK;
    ~Inflater() {
        if (ready) inflateEnd(&z);
    }
};

// The alpha of a mask as the game writes it (8-bit grey-plus-alpha, rows unfiltered, nothing but
// IHDR, IDAT and IEND), read through zlib alone: a grown save's start decodes hundreds of them,
// and libpng's set-up and RGBA rows cost several times the inflate. Anything else, or any doubt (a
// CRC, a filtered row, data short or left over), is none: libpng reads it, and refuses what it refused.
std::optional<std::vector<std::uint8_t>> PlainMaskAlpha(std::span<const std::uint8_t> bytes, int w, int h) {
    std::optional<Chunk> header = ChunkAt(bytes, 8);
    // Depth 8, grey-plus-alpha, deflate, the base filter set, not interlaced.
    static constexpr std::uint8_t kPlainMask[5] = {8, 4, 0, 0, 0};
    if (!header || !header->Is("IHDR") || header->length != 13 || std::memcmp(header->data + 8, kPlainMask, 5) != 0)
        return std::nullopt;
    const std::size_t rowBytes = 1 + 2 * static_cast<std::size_t>(w);
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(h));
    thread_local Inflater inflater;
    z_stream& z = inflater.z;
    if (!inflater.ready || inflateReset(&z) != Z_OK) return std::nullopt;
    z.next_out = rows.data();
    z.avail_out = static_cast<uInt>(rows.size());
    int status = Z_OK;
    std::size_t at = 8 + 12 + header->length;
    std::optional<Chunk> c = ChunkAt(bytes, at);
    for (; c && c->Is("IDAT") && status == Z_OK; c = ChunkAt(bytes, at)) {
        z.next_in = const_cast<Bytef*>(c->data);
        z.avail_in = c->length;
        status = inflate(&z, Z_NO_FLUSH);
        if (z.avail_in != 0) status = Z_DATA_ERROR;  // data past the stream's end, or the image's
        at += 12 + c->length;
    }
    if (status != Z_STREAM_END || z.avail_out != 0 || !c || !c->Is("IEND") || c->length != 0) return std::nullopt;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = rows.data() + static_cast<std::size_t>(y) * rowBytes;
        if (row[0] != 0) return std::nullopt;
        std::uint8_t* out = alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) out[x] = row[2 + 2 * static_cast<std::size_t>(x)];
    }
    return alpha;
}

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, std::size_t size) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (size > r->bytes.size() - r->at) png_error(png, "cut short");
    std::memcpy(out, r->bytes.data() + r->at, size);
    r->at += size;
}

// libpng reports a failure by jumping back to the setjmp, so this function holds nothing that
// changes after it: the reader, the band and the rows belong to the caller.
bool ReadRows(png_structp png, png_infop info, MemoryReader* reader, int bandRows, std::vector<std::uint8_t>* band,
              const Texture::Band& deliver) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, reader, ReadFromMemory);
    png_read_info(png, info);
    // What the simplified reader makes of a picture without its own gamma: 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    if (png_set_interlace_handling(png) != 1 || png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP))
        return false;  // rows only come whole at the last pass, or colours would be converted
    png_read_update_info(png, info);
    const auto width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != width * 4) return false;
    band->resize(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(bandRows));
    for (png_uint_32 y0 = 0; y0 < height; y0 += static_cast<png_uint_32>(bandRows)) {
        const int rows = static_cast<int>(std::min<png_uint_32>(static_cast<png_uint_32>(bandRows), height - y0));
        for (int y = 0; y < rows; ++y) png_read_row(png, band->data() + static_cast<std::size_t>(y) * width * 4, nullptr);
        deliver(static_cast<int>(y0), rows, band->data());
    }
    return true;
}

// Rows of a whole PNG as 8-bit RGBA, bandRows at a time. False for what the whole-picture
// decode would convert (interlaced, or with its own gamma or colour profile): those come whole.
bool ReadBands(std::span<const std::uint8_t> bytes, int bandRows, const Texture::Band& deliver) {
    int w = 0, h = 0;
    if (bandRows < 1 || !Check(bytes, w, h).empty()) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    MemoryReader reader{bytes};
    std::vector<std::uint8_t> band;
    const bool ok = info && ReadRows(png, info, &reader, bandRows, &band, deliver);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    // In one read. Files joins a name to its folder as it stands: "" keeps a path from the root.
    return Files(path.starts_with('/') ? "" : ".").ReadBytes(path);
}

}  // namespace

ImageResult DecodePng(std::span<const std::uint8_t> bytes, PixelFormat format, std::string name) {
    int w = 0, h = 0;
    if (std::string why = Check(bytes, w, h); !why.empty()) return {nullptr, why};
    if (format == PixelFormat::Alpha8)
        if (std::optional<std::vector<std::uint8_t>> alpha = PlainMaskAlpha(bytes, w, h)) {
            auto tex = std::make_shared<Texture>(w, h, format, std::move(name));
            tex->pixels() = std::move(*alpha);
            return {tex, {}};
        }
    LatePixels px = Pixels(bytes, format);
    if (!px.error.empty()) return {nullptr, px.error};
    auto tex = std::make_shared<Texture>(w, h, format, std::move(name));
    tex->pixels() = std::move(px.pixels);
    return {tex, {}};
}

ImageResult LoadPngFile(const std::string& path, PixelFormat format) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) return {nullptr, "cannot open " + path};
    ImageResult r = DecodePng(*bytes, format, path);
    if (!r.ok()) r.error = path + ": " + r.error;
    return r;
}

ImageResult LoadPngFileLater(const std::string& path, PixelFormat format) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) return {nullptr, "cannot open " + path};
    int w = 0, h = 0;
    if (std::string why = Check(*bytes, w, h); !why.empty()) return {nullptr, path + ": " + why};
    // The file stays where it is: the pixels are read from it when first needed (a run that
    // never draws never holds its bytes) and again whenever they are dropped.
    auto remake = [path, format] {
        std::optional<std::vector<std::uint8_t>> again = ReadFile(path);
        if (!again) return LatePixels{{}, "cannot open " + path + " again"};
        int w2 = 0, h2 = 0;
        if (std::string why = Check(*again, w2, h2); !why.empty()) return LatePixels{{}, why};
        return Pixels(*again, format);
    };
    std::future<std::shared_ptr<LatePixels>> pixels =
        std::async(std::launch::deferred, [remake] { return std::make_shared<LatePixels>(remake()); });
    Texture::RemakeBands bands;
    if (format == PixelFormat::RGBA8)
        bands = [path](int bandRows, const Texture::Band& band) {
            std::optional<std::vector<std::uint8_t>> again = ReadFile(path);
            return again && ReadBands(*again, bandRows, band);
        };
    return {Texture::Later(w, h, format, path, std::move(pixels), std::move(remake), std::move(bands)), {}};
}

}  // namespace eng
