#include "engine/render/png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    std::vector<std::uint8_t> out;
    int written = 0;
    if (texture.format() == PixelFormat::RGBA8) {
        written = stbi_write_png_to_func(Append, &out, w, h, 4, texture.pixels().data(), w * 4);
    } else {
        std::vector<std::uint8_t> greyAlpha(static_cast<std::size_t>(w) * h * 2, 255);
        for (std::size_t i = 0; i < texture.pixels().size(); ++i) greyAlpha[i * 2 + 1] = texture.pixels()[i];
        written = stbi_write_png_to_func(Append, &out, w, h, 2, greyAlpha.data(), w * 2);
    }
    if (!written) out.clear();
    return out;
}

}  // namespace eng
