#include "engine/backends/sdl/sdl_texture_cache.h"

#include <vector>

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

}  // namespace

bool SdlTextureCache::Upload(const Texture& source, Entry& entry) {
    if (!entry.texture) {
        entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              source.width(), source.height()));
        if (!entry.texture) {
            Log::Error("Cannot upload the texture '" + source.name() + "': " + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (source.format() == PixelFormat::RGBA8) {
        SDL_UpdateTexture(entry.texture.get(), nullptr, source.pixels().data(), source.width() * 4);
    } else {
        std::vector<std::uint8_t> rgba = AlphaToRgba(source);
        SDL_UpdateTexture(entry.texture.get(), nullptr, rgba.data(), source.width() * 4);
    }
    entry.version = source.version();
    return true;
}

SDL_Texture* SdlTextureCache::Get(const TexturePtr& texture) {
    if (!texture) return White();
    auto it = entries_.find(texture.get());
    // Same address but a dead source: a new texture took the old one's place.
    if (it != entries_.end() && it->second.source.expired()) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        Entry entry;
        entry.source = texture;
        if (!Upload(*texture, entry)) entry.version = texture->version();  // don't retry each frame
        it = entries_.emplace(texture.get(), std::move(entry)).first;
    } else if (it->second.version != texture->version() && it->second.texture) {
        Upload(*texture, it->second);
    }
    return it->second.texture.get();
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
