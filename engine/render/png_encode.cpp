#include "engine/render/png.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace eng {

namespace {

void Append(png_structp png, png_bytep data, std::size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void Flush(png_structp) {}

// The rows as the file holds them: RGBA as it stands, a mask as white grey-plus-alpha.
void WriteRows(png_structp png, const Texture& texture, std::vector<std::uint8_t>& row) {
    const int w = texture.width();
    const std::uint8_t* pixels = texture.pixels().data();
    for (int y = 0; y < texture.height(); ++y) {
        const std::uint8_t* line = pixels + static_cast<std::size_t>(y) * w * texture.bytesPerPixel();
        if (texture.format() == PixelFormat::RGBA8) {
            png_write_row(png, line);
            continue;
        }
        for (int x = 0; x < w; ++x) row[static_cast<std::size_t>(x) * 2 + 1] = line[x];
        png_write_row(png, row.data());
    }
}

// libpng reports a failure by jumping back to the setjmp, so this function holds nothing that
// changes after it: out and row belong to the caller.
bool Write(png_structp png, png_infop info, const Texture& texture, std::vector<std::uint8_t>* out,
           std::vector<std::uint8_t>* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    const bool rgba = texture.format() == PixelFormat::RGBA8;
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(texture.width()), static_cast<png_uint_32>(texture.height()), 8,
                 rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    WriteRows(png, texture, *row);
    png_write_end(png, info);
    return true;
}

}  // namespace

// The fog's masks are encoded at every save that follows a change, so speed comes first: no row
// filter and the fastest deflate level. A mask, made of runs, comes out about as small as with
// every filter tried, in a fraction of the time.
std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    std::vector<std::uint8_t> row(texture.format() == PixelFormat::RGBA8 ? 0 : static_cast<std::size_t>(texture.width()) * 2, 255);
    if (!Write(png, info, texture, &out, &row)) out.clear();
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace eng
