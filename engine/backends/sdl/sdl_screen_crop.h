#pragma once
// Software drawing scales a copy that reaches past the screen's edge into a temporary picture of
// its whole size before blitting the part that shows (for a big ground sprite, megabytes each
// frame). Cropping the copy to the screen first keeps it to the blit.
#include <SDL.h>

namespace eng {

// Crops dest to the width x height screen, and src (texels of the same copy) with it, whole
// texels kept so the picture does not slide. False when nothing of it is on screen.
bool CropToScreen(SDL_Rect& src, SDL_FRect& dest, int width, int height);

}  // namespace eng
