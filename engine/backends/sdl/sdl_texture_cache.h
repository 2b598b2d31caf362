#pragma once
// GPU copies of our CPU textures, keyed by the Texture object and refreshed when its version
// changes. Copies of textures nobody holds any more are dropped by Sweep().
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/texture.h"

namespace eng {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null if the upload failed (logged once per texture).
    SDL_Texture* Get(const TexturePtr& texture);
    // A 1x1 white texture for plain rects.
    SDL_Texture* White();
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        SdlTexturePtr texture;
    };
    bool Upload(const Texture& source, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    SdlTexturePtr white_;
};

}  // namespace eng
