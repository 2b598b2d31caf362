/*
 * Copies the renderer's current pixels into an RGBA8 texture, makes them opaque and writes them as
 * a PNG, stopping with a message at the first failure. It must run before SDL_RenderPresent, after
 * which the back buffer's contents are undefined.
 */
#include "engine/backends/sdl/sdl_screenshot.h"

#include <fstream>

#include "engine/render/png.h"

namespace eng {

std::string WriteScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return std::string("cannot read the window size: ") + SDL_GetError();
    Texture shot(w, h, PixelFormat::RGBA8, path);
    // RGBA32 means bytes in R, G, B, A order on any processor, so alpha is every fourth byte; rows
    // are packed, w * 4 bytes each.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels().data(), w * 4) != 0)
        return std::string("cannot read the window's pixels: ") + SDL_GetError();
    // The window has no transparency; what was read as alpha is meaningless.
    for (std::size_t i = 3; i < shot.pixels().size(); i += 4) shot.pixels()[i] = 255;
    std::vector<std::uint8_t> png = EncodePng(shot);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())))
        return "cannot write '" + path + "'";
    return "";
}

}  // namespace eng
