/*
 * Holds an image's bytes and puts off having them until a pixel is read or written. Each pixel
 * access first runs Arrive, which calls TakeLate when a decode is outstanding or the buffer was
 * released; TakeLate fetches the bytes, and Take checks and stores them. This can happen inside
 * const reads, so pixels_, late_ and released_ are mutable. Releasing or remaking relies on
 * version_ still being 1, so a caller that edits must call MarkChanged: SetPixel and Fill don't.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/channel_byte.h"

namespace eng {

namespace {
float FromByte(std::uint8_t b) { return b / 255.0f; }
}  // namespace

Texture::Texture(int width, int height, PixelFormat format, std::string name)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), format_(format), name_(std::move(name)) {
    pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
}

std::shared_ptr<Texture> Texture::Later(int width, int height, PixelFormat format, std::string name,
                                        std::future<std::shared_ptr<LatePixels>> pixels, Remake remake,
                                        RemakeBands remakeBands) {
    // Built at 1x1 so that the constructor clears a single pixel; the real size is set afterwards,
    // and pixels_ fits it only once the late bytes are taken.
    auto t = std::make_shared<Texture>(1, 1, format, std::move(name));
    t->width_ = width > 0 ? width : 1;
    t->height_ = height > 0 ? height : 1;
    t->late_ = pixels.share();
    t->remake_ = std::move(remake);
    t->remakeBands_ = std::move(remakeBands);
    return t;
}

bool Texture::ReadBands(int bandRows, const Band& band) const {
    return remakeBands_ && version_ == 1 && bandRows > 0 && remakeBands_(bandRows, band);
}

bool Texture::ReleasePixels() {
    if (!remake_ || version_ != 1 || released_) return false;
    // A decode never asked for is dropped unmade; one under way is waited for, not left running.
    if (late_.valid() && late_.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
        late_ = {};
    Arrive();
    released_ = true;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    return true;
}

void Texture::TakeLate() const {
    if (released_) {
        released_ = false;
        Take(remake_());
        return;
    }
    std::shared_ptr<LatePixels> shared = late_.get();
    // Letting go of the future first allows the count below to fall to 1 when no copy still waits.
    late_ = {};
    // The last texture to wait takes the pixels; one that shares them with a copy takes a copy.
    Take(shared.use_count() == 1 ? std::move(*shared) : *shared);
}

void Texture::Take(LatePixels got) const {
    // Index relies on this size, so any other becomes an error and a clear buffer: 2 by 3 needs 24
    // bytes in RGBA8, 6 in Alpha8.
    const std::size_t size = static_cast<std::size_t>(width_) * height_ * bytesPerPixel();
    if (got.error.empty() && got.pixels.size() != size) got.error = "the pixels came out at the wrong size";
    if (!got.error.empty()) {
        Log::Error("Texture " + name_ + ": " + got.error + "; left clear");
        got.pixels.assign(size, 0);
    }
    pixels_ = std::move(got.pixels);
}

Color Texture::GetPixel(int x, int y) const {
    Arrive();
    // In an RGBA8 image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &pixels_[Index(Clamp(x, 0, width_ - 1), Clamp(y, 0, height_ - 1))];
    if (format_ == PixelFormat::Alpha8) return {1, 1, 1, FromByte(p[0])};
    return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

float Texture::GetAlpha(int x, int y) const {
    Arrive();
    std::size_t i = Index(Clamp(x, 0, width_ - 1), Clamp(y, 0, height_ - 1));
    return FromByte(pixels_[format_ == PixelFormat::Alpha8 ? i : i + 3]);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Arrive();
    std::uint8_t* p = &pixels_[Index(x, y)];
    if (format_ == PixelFormat::Alpha8) {
        p[0] = ChannelByte(c.a);
        return;
    }
    p[0] = ChannelByte(c.r);
    p[1] = ChannelByte(c.g);
    p[2] = ChannelByte(c.b);
    p[3] = ChannelByte(c.a);
}

void Texture::Fill(Color c) {
    Arrive();
    if (format_ == PixelFormat::Alpha8) {
        std::fill(pixels_.begin(), pixels_.end(), ChannelByte(c.a));
        return;
    }
    const std::uint8_t px[4] = {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace eng
