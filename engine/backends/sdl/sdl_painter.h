#pragma once
// Draws a frame's DrawList with SDL_Renderer: the main camera's background, then the world list,
// then the overlay list, each in its given order. Our screen points have their origin at the
// bottom-left; SDL's at the top-left, so every rect is flipped here. SDL_Renderer has no stencil,
// so masked world sprites are drawn from the CPU cuts of a MaskedSpriteCache; radial fills are
// triangle fans.
#include "engine/backends/sdl/sdl_text_cache.h"
#include "engine/backends/sdl/sdl_texture_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/masked_sprite_cache.h"

namespace eng {

class World;

class SdlPainter {
  public:
    explicit SdlPainter(SDL_Renderer* renderer);

    // The whole frame, or only what falls in the given regions (screen pixels, none overlapping)
    // when there are any: the rest of the picture is left as the last frame drew it.
    void Draw(World& world, const std::vector<Rect>& regions = {});
    // Screen rect (bottom-left origin, pixels) to SDL's top-left one.
    SDL_FRect ToSdl(const Rect& r) const;

    const SdlTextureCache& textures() const { return textures_; }
    SdlTextCache& texts() { return texts_; }

  private:
    void DrawRegion(DrawList& list, const Rect& region);
    void DrawCommands(const std::vector<DrawCommand>& commands);
    void DrawWorld(DrawList& list);
    void DrawOne(const DrawCommand& c);
    void DrawRadial(const DrawCommand& c, SDL_Texture* t, const SDL_FRect& dest, double angle);
    void DrawText(const DrawCommand& c, const SDL_FRect& dest, SDL_RendererFlip flip);
    void SetClip(const Rect& asked);
    // An unturned copy (src null: the whole texture).
    void Copy(SDL_Texture* t, const SDL_Rect* src, SDL_FRect dest);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    MaskedSpriteCache masked_;
    bool software_ = false;  // the renderer draws on the processor
    int width_ = 0, height_ = 0;
    Rect clip_;
    Rect region_;
};

}  // namespace eng
