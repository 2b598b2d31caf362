#pragma once
// A CPU-side image. The desktop backend uploads it when its version changes.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class PixelFormat { RGBA8, Alpha8 };

// Pixels worked out on another thread, or why they could not be.
struct LatePixels {
    std::vector<std::uint8_t> pixels;
    std::string error;
};

class Texture {
public:
    Texture(int width, int height, PixelFormat format = PixelFormat::RGBA8, std::string name = {});
    // A texture whose pixels are still being made elsewhere (a decode under way): the first read
    // of its pixels waits for them. Work that fails logs its error then, and the pixels stay clear.
    // `remake` makes the same pixels again (a decode of a file that stays where it is): see
    // ReleasePixels; `remakeBands` makes them a band of rows at a time (see ReadBands).
    using Remake = std::function<LatePixels()>;
    using Band = std::function<void(int firstRow, int rows, const std::uint8_t* rgba)>;
    using RemakeBands = std::function<bool(int bandRows, const Band& band)>;
    static std::shared_ptr<Texture> Later(int width, int height, PixelFormat format, std::string name,
                                          std::future<std::shared_ptr<LatePixels>> pixels, Remake remake = {},
                                          RemakeBands remakeBands = {});
    // Lets the CPU copy go when the pixels can be made again and are as they came (a backend that
    // keeps its own copy of the atlas need not hold two); the next read makes them again. False,
    // keeping them, otherwise.
    bool ReleasePixels();
    bool pixelsReleased() const { return released_; }
    // The pixels as they came, made again a band of `bandRows` rows at a time, top to bottom (the
    // last band may be shorter), never whole: for a copy made elsewhere after ReleasePixels. False
    // when they cannot be; a band reader that fails part of the way returns false after the
    // bands it gave.
    bool ReadBands(int bandRows, const Band& band) const;

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == PixelFormat::RGBA8 ? 4 : 1; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Rows top to bottom, tightly packed.
    std::vector<std::uint8_t>& pixels() {
        Arrive();
        return pixels_;
    }
    const std::vector<std::uint8_t>& pixels() const {
        Arrive();
        return pixels_;
    }
    // Call after changing pixels so uploaded copies refresh.
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

    // x, y from the top-left pixel; out-of-range reads clamp to the edge (clamped wrapping).
    // An Alpha8 pixel reads as white with its alpha.
    Color GetPixel(int x, int y) const;
    float GetAlpha(int x, int y) const;
    // Out-of-range writes are ignored. Alpha8 keeps only the alpha.
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);

private:
    void Arrive() const {
        if (late_.valid() || released_) [[unlikely]]
            TakeLate();
    }
    void TakeLate() const;
    void Take(LatePixels got) const;
    std::size_t Index(int x, int y) const {
        return (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
    }

    int width_;
    int height_;
    PixelFormat format_;
    std::string name_;
    mutable std::vector<std::uint8_t> pixels_;  // filled from late_ on the first read
    mutable std::shared_future<std::shared_ptr<LatePixels>> late_;  // shared by copies of the texture
    Remake remake_;
    RemakeBands remakeBands_;
    mutable bool released_ = false;
    std::uint64_t version_ = 1;  // 1: as made or decoded
};

using TexturePtr = std::shared_ptr<Texture>;

// An image made or read, or why not.
struct ImageResult {
    TexturePtr texture;  // null on failure
    std::string error;   // empty on success
    bool ok() const { return texture != nullptr; }
};

}  // namespace eng
