/*
 * Draws text into white textures and measures it, opening fonts on demand. Get, Width and
 * LineHeight first turn the asked size into a whole pixel size, so 13.6 and 14.2 share one font
 * and one texture. Get stamps a run with the current frame number on each use. EndFrame raises
 * that number and drops runs by the age of their stamp, so it must run once a frame for the ages
 * to count frames.
 */
#include "engine/backends/sdl/sdl_text_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

TTF_Font* SdlTextCache::Font(int size, bool bold) {
    auto key = std::make_pair(size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    TtfFontPtr font(TTF_OpenFont(bold ? kBoldFont : kRegularFont, size));
    // The fallback is stored under the bold key, so later bold requests of this size find the
    // regular face at once.
    if (!font && bold) font.reset(TTF_OpenFont(kRegularFont, size));
    if (!font) {
        if (!fontFailed_) Log::Error(std::string("Cannot open the font: ") + TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

int SdlTextCache::PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), kMinSize, kMaxSize);
}

float SdlTextCache::Width(std::string_view utf8, float pixelSize, bool bold) {
    const int size = PixelSize(pixelSize);
    TTF_Font* font = Font(size, bold);
    int w = 0, h = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return 0;
    // Measured at a whole pixel size; scaled back to the size asked for.
    return w * pixelSize / size;
}

float SdlTextCache::LineHeight(float pixelSize) {
    const int size = PixelSize(pixelSize);
    TTF_Font* font = Font(size, false);
    return font ? TTF_FontHeight(font) * pixelSize / size : 0;
}

const SdlTextCache::Run* SdlTextCache::Get(const std::string& text, float pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    const int size = PixelSize(pixelSize);
    auto key = std::make_tuple(text, size, bold);
    auto it = runs_.find(key);
    if (it == runs_.end()) {
        TTF_Font* font = Font(size, bold);
        if (!font) return nullptr;
        SdlSurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surface) return nullptr;
        Run run;
        run.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!run.texture) return nullptr;
        SDL_SetTextureBlendMode(run.texture.get(), SDL_BLENDMODE_BLEND);
        run.width = surface->w;
        run.height = surface->h;
        it = runs_.emplace(std::move(key), std::move(run)).first;
    }
    // The map never moves its nodes, so the returned pointer survives later additions, until
    // EndFrame drops this run.
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    // A run used in the frame just ended has age 1 here; it goes at age 121.
    std::erase_if(runs_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace eng
