#pragma once
// Reads what the renderer has drawn so far this frame and writes it as a PNG.
#include <string>

#include "engine/backends/sdl/sdl_handles.h"

namespace eng {

// Error text, empty when the file was written.
std::string WriteScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace eng
