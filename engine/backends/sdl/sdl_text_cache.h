#pragma once
// Text runs rasterised with SDL2_ttf in white (the draw colour tints them), cached by text, pixel
// size and weight. Runs unused for a while are dropped at the end of a frame.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/backends/sdl/sdl_handles.h"

namespace eng {

class SdlTextCache {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Pixel sizes outside this range are clamped; a broken layout must not ask for a huge font.
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 256;
    static constexpr std::int64_t kKeepFrames = 120;

    explicit SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    struct Run {
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };
    // Null when the text is empty or no font could be opened (logged once).
    const Run* Get(const std::string& text, float pixelSize, bool bold);
    void EndFrame();
    std::size_t size() const { return runs_.size(); }

    // The font's own measures in pixels, for the interface's layout; 0 without a font.
    float Width(std::string_view utf8, float pixelSize, bool bold);
    float LineHeight(float pixelSize);

private:
    static int PixelSize(float size);
    TTF_Font* Font(int size, bool bold);

    SDL_Renderer* renderer_;
    std::map<std::pair<int, bool>, TtfFontPtr> fonts_;
    std::map<std::tuple<std::string, int, bool>, Run> runs_;
    std::int64_t frame_ = 0;
    bool fontFailed_ = false;
};

}  // namespace eng
