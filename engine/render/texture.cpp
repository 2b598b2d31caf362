#include "engine/render/texture.h"

namespace eng {

Texture::Texture(int width, int height, PixelFormat format, std::string name)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), format_(format), name_(std::move(name)) {
    pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
}

}  // namespace eng
