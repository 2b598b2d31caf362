#include "engine/backends/sdl/sdl_texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/backends/sdl/sdl_mip_levels.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Alpha masks are drawn as white with their alpha, so the draw colour tints them.
std::vector<std::uint8_t> AlphaToRgba(const Texture& t) {
    const auto& a = t.pixels();
    std::vector<std::uint8_t> out(a.size() * 4, 255);
    for (std::size_t i = 0; i < a.size(); ++i) out[i * 4 + 3] = a[i];
    return out;
}

// A band of rows a time, each band's smaller copies made from it, so that no whole smaller copy
// is ever held beside the atlas: a pixel of a copy depends only on the two rows above it, and a
// band starts on a row every level halves evenly, so the copies come out as made whole.
constexpr int kBandRows = 128;
static_assert(kBandRows % (1 << (SdlTextureCache::kLevels - 1)) == 0);

void UploadBand(int width, int y0, int rows, const std::uint8_t* top, const std::vector<SdlTexturePtr>& levels) {
    const SDL_Rect whole{0, y0, width, rows};
    SDL_UpdateTexture(levels[0].get(), &whole, top, width * 4);
    RgbaImage band;
    for (std::size_t level = 1; level < levels.size(); ++level) {
        band = level == 1 ? HalfSize(width, rows, top) : HalfSize(band);
        const SDL_Rect part{0, y0 >> level, band.width, band.height};
        SDL_UpdateTexture(levels[level].get(), &part, band.pixels.data(), band.width * 4);
    }
}

void UploadInBands(int width, int height, const std::uint8_t* pixels, const std::vector<SdlTexturePtr>& levels) {
    for (int y0 = 0; y0 < height; y0 += kBandRows)
        UploadBand(width, y0, std::min(kBandRows, height - y0), pixels + static_cast<std::size_t>(y0) * width * 4, levels);
}

}  // namespace

SdlTexturePtr SdlTextureCache::Create(int width, int height, const std::string& name) {
    SdlTexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!t) {
        Log::Error("Cannot upload the texture '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

bool SdlTextureCache::Upload(Texture& source, Entry& entry) {
    entry.version = source.version();
    const bool rgba = source.format() == PixelFormat::RGBA8;
    // A texture without smaller copies (a fog tile, a cut) is updated in place.
    if (entry.levels.size() == 1) {
        if (rgba) {
            SDL_UpdateTexture(entry.levels[0].get(), nullptr, source.pixels().data(), source.width() * 4);
        } else {
            const std::vector<std::uint8_t> converted = AlphaToRgba(source);
            SDL_UpdateTexture(entry.levels[0].get(), nullptr, converted.data(), source.width() * 4);
        }
        return true;
    }
    const int w = source.width(), h = source.height();
    const bool large = rgba && w >= kLevelsFromSize && h >= kLevelsFromSize;
    // The atlas is drawn from its GPU copies: its CPU pixels go first (they come back from its file
    // if read) and the copies are filled from the file a band at a time, so the atlas never
    // stands whole in memory twice.
    if (large && source.ReleasePixels() && CreateLevels(source, entry) &&
        source.ReadBands(kBandRows, [&](int y0, int rows, const std::uint8_t* top) { UploadBand(w, y0, rows, top, entry.levels); }))
        return true;
    // An RGBA source is read where it stands: the atlas is megabytes.
    const std::vector<std::uint8_t> converted = rgba ? std::vector<std::uint8_t>() : AlphaToRgba(source);
    const std::uint8_t* pixels = rgba ? source.pixels().data() : converted.data();
    if (!large) {
        entry.levels.clear();
        SdlTexturePtr full = Create(w, h, source.name());
        if (!full) return false;
        SDL_UpdateTexture(full.get(), nullptr, pixels, w * 4);
        entry.levels.push_back(std::move(full));
        return true;
    }
    if (!CreateLevels(source, entry)) return false;
    UploadInBands(w, h, pixels, entry.levels);
    // The atlas is drawn from its GPU copies; its CPU pixels come back from the file if read.
    source.ReleasePixels();
    return true;
}

// The texture and its smaller copies, empty; false when not even the texture could be made.
bool SdlTextureCache::CreateLevels(const Texture& source, Entry& entry) {
    entry.levels.clear();
    for (int level = 0, w = source.width(), h = source.height(); level < kLevels; ++level) {
        SdlTexturePtr t = Create(w, h, source.name());
        if (!t) break;
        entry.levels.push_back(std::move(t));
        w = std::max(1, (w + 1) / 2);
        h = std::max(1, (h + 1) / 2);
    }
    return !entry.levels.empty();
}

SDL_Texture* SdlTextureCache::Get(const TexturePtr& texture, int& level) {
    if (!texture) {
        level = 0;
        return White();
    }
    auto it = entries_.find(texture.get());
    // Same address but a dead source: a new texture took the old one's place.
    if (it != entries_.end() && it->second.source.expired()) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        Entry entry;
        entry.source = texture;
        Upload(*texture, entry);  // a failure is logged once; the entry stays empty
        it = entries_.emplace(texture.get(), std::move(entry)).first;
    } else if (it->second.version != texture->version() && !it->second.levels.empty()) {
        Upload(*texture, it->second);
    }
    const auto& levels = it->second.levels;
    if (levels.empty()) return nullptr;
    level = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
    return levels[static_cast<std::size_t>(level)].get();
}

SDL_Texture* SdlTextureCache::White() {
    if (!white_) {
        white_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
        const std::uint8_t px[4] = {255, 255, 255, 255};
        if (white_) {
            SDL_UpdateTexture(white_.get(), nullptr, px, 4);
            SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
        }
    }
    return white_.get();
}

void SdlTextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace eng
