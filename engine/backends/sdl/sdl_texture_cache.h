#pragma once
// GPU copies of our CPU textures, keyed by the Texture object and refreshed when its version
// changes. Copies of textures nobody holds any more are dropped by Sweep(). Large colour textures
// (the atlases) also get copies at half, a quarter and an eighth of their size (sdl_mip_levels.h),
// filled from their file a band of rows at a time once their CPU pixels are let go, when those can
// be read again (Texture::ReleasePixels, Texture::ReadBands).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/texture.h"

namespace eng {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    static constexpr int kLevels = 4;            // the texture and three smaller copies
    static constexpr int kLevelsFromSize = 256;  // both sides at least this: an atlas, not a tile

    // Null if the upload failed (logged once per texture).
    SDL_Texture* Get(const TexturePtr& texture) {
        int level = 0;
        return Get(texture, level);
    }
    // The copy at `level` (1 / 2^level of the size), or the smallest there is; level tells which.
    SDL_Texture* Get(const TexturePtr& texture, int& level);
    // A 1x1 white texture for plain rects.
    SDL_Texture* White();
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        std::vector<SdlTexturePtr> levels;  // [0] the texture itself
    };
    SdlTexturePtr Create(int width, int height, const std::string& name);
    bool Upload(Texture& source, Entry& entry);
    bool CreateLevels(const Texture& source, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    SdlTexturePtr white_;
};

}  // namespace eng
