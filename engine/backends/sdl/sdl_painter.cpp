/*
 * Draws a frame's commands through SDL, either over the whole screen or once for each changed
 * region. Draw reads the output size, which ToSdl needs to flip y, then DrawRegion wipes the
 * background and sends the world commands through the mask cache and the overlay commands straight
 * to DrawOne. DrawOne culls, clips and picks a texture, then hands over to a copy, a radial fan or
 * a text run. region_ and clip_ carry state between these calls and must match what the renderer
 * was last told.
 */
#include "engine/backends/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/backends/sdl/sdl_mip_levels.h"
#include "engine/backends/sdl/sdl_radial_fill.h"
#include "engine/backends/sdl/sdl_screen_crop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_damage.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Clamping comes first, so 1.2 gives 255 instead of wrapping round in eight bits; 0.5 gives 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

// The colour and alpha mods stay on the texture until they are set again, so each draw sets them,
// even for plain white.
void Tint(SDL_Texture* t, const Color& c) {
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), texts_(renderer) {
    SDL_RendererInfo info{};
    // If the query fails this stays false, and Copy then sends its copies to SDL uncropped.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_FRect SdlPainter::ToSdl(const Rect& r) const {
    // Edges snap to whole pixels so that neighbouring tiles meet without a seam.
    const float x0 = std::round(r.x), x1 = std::round(r.x + r.width);
    // On a screen 100 high, a rect with y 10 and height 20 gets top 70 and bottom 90. The size
    // comes from the rounded edges, not from rounding the height, so a shared edge lands on the
    // same pixel for both neighbours.
    const float top = std::round(static_cast<float>(height_) - (r.y + r.height));
    const float bottom = std::round(static_cast<float>(height_) - r.y);
    return {x0, top, x1 - x0, bottom - top};
}

void SdlPainter::Draw(World& world, const std::vector<Rect>& regions) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    DrawList& list = world.Service<DrawList>();
    // A region without width stands for the whole screen: everything is cleared, nothing is culled
    // and only the commands' own clips apply.
    if (regions.empty()) DrawRegion(list, {});
    for (const Rect& region : regions) DrawRegion(list, region);
    // The region goes first, as SetClip would otherwise turn the empty request into a clip to the
    // last region.
    region_ = {};
    SetClip({});
    // The caches end their frame once, after the last region, so a frame drawn in several parts
    // still counts as one.
    masked_.EndFrame();
    textures_.Sweep();
    texts_.EndFrame();
}

void SdlPainter::DrawRegion(DrawList& list, const Rect& region) {
    const Camera* camera = Camera::Main();
    const Color bg = camera ? camera->backgroundColor : Color{0.08f, 0.09f, 0.10f, 1};
    region_ = region;
    // The renderer's clip and clip_ are reset together, because SetClip skips a request equal to
    // clip_. A clip left from the previous region would also cut this region's background fill.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {};
    SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    if (region.width > 0) {
        // The clear ignores the clip: only the region's pixels are wiped.
        const SDL_FRect f = ToSdl(region);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &f);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else
        SDL_RenderClear(renderer_);
    DrawWorld(list);
    DrawCommands(list.overlay());
}

void SdlPainter::DrawCommands(const std::vector<DrawCommand>& commands) {
    for (const DrawCommand& c : commands) DrawOne(c);
}

void SdlPainter::DrawWorld(DrawList& list) {
    // A null result from the mask cache means there is nothing to draw for this command. Overlay
    // commands do not pass through here.
    for (const DrawCommand& c : list.world())
        if (const DrawCommand* shown = masked_.Apply(c, list.masks())) DrawOne(*shown);
}

// Narrows the asked clip to the current region; an asked clip without width means none, which
// leaves the region itself. With a region from x 0 to 100, a clip at x 80 of width 50 becomes x
// 80, width 20.
void SdlPainter::SetClip(const Rect& asked) {
    Rect clip = asked;
    if (region_.width > 0) {
        const float x = std::max(clip.x, region_.x), y = std::max(clip.y, region_.y);
        clip = asked.width > 0 ? Rect{x, y, std::min(clip.xMax(), region_.xMax()) - x,
                                      std::min(clip.yMax(), region_.yMax()) - y}
                               : region_;
    }
    if (clip == clip_) return;
    clip_ = clip;
    if (clip.width <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect f = ToSdl(clip);
    const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                     static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::DrawOne(const DrawCommand& c) {
    if (c.color.a <= 0) return;
    // Drawing over a region repeats the whole list, so commands that cannot touch it are dropped
    // before any texture is looked up.
    if (region_.width > 0 && !CommandBounds(c).Overlaps(region_)) return;
    SetClip(c.clip);
    const SDL_FRect dest = ToSdl(c.dest);
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    // Ours turns counter-clockwise with y up; SDL's turns clockwise with y down.
    const double angle = -c.rotationDegrees;
    // Text leaves before the size check below, since it takes only its position from dest and may
    // be drawn with an empty one.
    if (c.kind == DrawCommand::Kind::Text) {
        DrawText(c, dest, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    if (c.dest.width <= 0 || c.dest.height <= 0) return;
    const bool plain = c.kind == DrawCommand::Kind::Rect || !c.texture;
    const bool whole = c.source.width <= 0 || c.source.height <= 0;
    // A sprite drawn much smaller than its pixels comes from a smaller copy of its texture.
    int level = 0;
    // The axis that shrinks more decides. A 64 by 64 source drawn 16 by 32 gives 0.25, which asks
    // for level 2 if there are that many. Without a source rect the full-size texture is used.
    if (!plain && !whole)
        level = PickLevel(std::min(c.dest.width / c.source.width, c.dest.height / c.source.height),
                          SdlTextureCache::kLevels);
    SDL_Texture* t = plain ? textures_.White() : textures_.Get(c.texture, level);
    if (!t) return;
    if (c.radialFill < 1) {
        DrawRadial(c, t, dest, angle);
        return;
    }
    Tint(t, c.color);
    if (plain) {
        if (angle == 0)
            Copy(t, nullptr, dest);
        else
            SDL_RenderCopyExF(renderer_, t, nullptr, &dest, angle, nullptr, SDL_FLIP_NONE);
        return;
    }
    // Source rects are in full-size texels, so they shrink with the copy: at level 2 an x of 128
    // becomes 32.
    const float k = 1.0f / static_cast<float>(1 << level);
    const SDL_Rect src{static_cast<int>(std::lround(c.source.x * k)),
                       static_cast<int>(std::lround(c.source.y * k)),
                       static_cast<int>(std::lround(c.source.width * k)),
                       static_cast<int>(std::lround(c.source.height * k))};
    // Unturned and unflipped takes the plain copy, which software drawing blits without a copy.
    if (angle == 0 && flip == 0)
        Copy(t, whole ? nullptr : &src, dest);
    else
        SDL_RenderCopyExF(renderer_, t, whole ? nullptr : &src, &dest, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::Copy(SDL_Texture* t, const SDL_Rect* src, SDL_FRect dest) {
    if (!software_) {
        SDL_RenderCopyF(renderer_, t, src, &dest);
        return;
    }
    // Cropping needs real texel bounds, so a null source is replaced by the texture's full size;
    // if that cannot be read, nothing is drawn.
    SDL_Rect part{0, 0, 0, 0};
    if (src)
        part = *src;
    else if (SDL_QueryTexture(t, nullptr, nullptr, &part.w, &part.h) != 0)
        return;
    if (CropToScreen(part, dest, width_, height_)) SDL_RenderCopyF(renderer_, t, &part, &dest);
}

void SdlPainter::DrawRadial(const DrawCommand& c, SDL_Texture* t, const SDL_FRect& dest, double angle) {
    SDL_FPoint uv0{0, 0}, uv1{1, 1};
    if (c.kind == DrawCommand::Kind::Sprite && c.texture && c.source.width > 0 && c.source.height > 0) {
        // Texture coordinates are shares of the full size, so they fit a smaller copy too, without
        // the scaling that DrawOne does for its source rect.
        const float w = static_cast<float>(c.texture->width()), h = static_cast<float>(c.texture->height());
        uv0 = {c.source.x / w, c.source.y / h};
        uv1 = {c.source.xMax() / w, c.source.yMax() / h};
    }
    // Geometry takes no flip flag, so mirroring swaps the texture coordinates and leaves the
    // sweep's direction alone.
    if (c.flipX) std::swap(uv0.x, uv1.x);
    if (c.flipY) std::swap(uv0.y, uv1.y);
    const SDL_Color tint{Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)};
    const RadialFan fan = MakeRadialFan(dest, angle, c.radialFill, uv0, uv1, tint);
    if (fan.indices.empty()) return;
    // The vertices carry the tint.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderGeometry(renderer_, t, fan.vertices.data(), static_cast<int>(fan.vertices.size()),
                       fan.indices.data(), static_cast<int>(fan.indices.size()));
}

void SdlPainter::DrawText(const DrawCommand& c, const SDL_FRect& dest, SDL_RendererFlip flip) {
    const SdlTextCache::Run* run = texts_.Get(c.text, c.fontSize, c.bold);
    if (!run) return;
    Tint(run->texture.get(), c.color);
    // The run keeps its own size, left-aligned on dest's bottom edge as the interface laid it out.
    const SDL_FRect at{dest.x, dest.y + dest.h - run->height, static_cast<float>(run->width),
                       static_cast<float>(run->height)};
    // With no centre given, a turned run rotates about its own middle, not about the middle of
    // dest.
    if (c.rotationDegrees == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, run->texture.get(), nullptr, &at);
    else
        SDL_RenderCopyExF(renderer_, run->texture.get(), nullptr, &at, -c.rotationDegrees, nullptr, flip);
}

}  // namespace eng
