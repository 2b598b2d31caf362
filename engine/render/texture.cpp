#include "engine/render/texture.h"

#include <cmath>

namespace eng {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
float FromByte(std::uint8_t b) { return b / 255.0f; }
}  // namespace

Texture::Texture(int width, int height, PixelFormat format, std::string name)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), format_(format), name_(std::move(name)) {
    pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
}

Color Texture::GetPixel(int x, int y) const {
    const std::uint8_t* p = &pixels_[Index(Clamp(x, 0, width_ - 1), Clamp(y, 0, height_ - 1))];
    if (format_ == PixelFormat::Alpha8) return {1, 1, 1, FromByte(p[0])};
    return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

float Texture::GetAlpha(int x, int y) const {
    std::size_t i = Index(Clamp(x, 0, width_ - 1), Clamp(y, 0, height_ - 1));
    return FromByte(pixels_[format_ == PixelFormat::Alpha8 ? i : i + 3]);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[Index(x, y)];
    if (format_ == PixelFormat::Alpha8) {
        p[0] = ToByte(c.a);
        return;
    }
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

}  // namespace eng
