#pragma once
// Sends parts of the window's back buffer to the display without a swap, where the GL can
// (X11's sub-buffer copy). A GL that draws on the processor (a virtual display) would otherwise
// copy and send the whole window every frame for a few breathing workers. The back buffer then
// keeps the whole picture between frames, as nothing swaps it away.
#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace eng {

class SdlSubBuffer {
  public:
    // Ready when the renderer draws with GL on an X11 window whose GL copies sub-buffers.
    SdlSubBuffer(SDL_Window* window, SDL_Renderer* renderer);
    bool ready() const { return copy_ != nullptr; }
    // The parts (pixels, bottom-left origin, as the GL counts them) go to the display.
    void Send(const std::vector<Rect>& parts) const;

  private:
    void* copy_ = nullptr;  // glXCopySubBufferMESA
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

}  // namespace eng
