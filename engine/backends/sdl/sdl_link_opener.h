#pragma once
// Hands a link to the desktop's program for links and says truly whether it took it. On Linux
// and the BSDs that program is xdg-open, started without a shell (the link is one argument):
// none on the PATH, or one that fails at once (no browser to hand the link to), is a failure;
// one that exits well or is still starting the browser a moment later has taken the link. There
// SDL_OpenURL would report success for any fork, even with nothing to open the link. Elsewhere
// SDL_OpenURL answers.
#include <string>

namespace eng {

// True when a program took the link; otherwise false with what went wrong in `error`.
bool OpenLinkOnDesktop(const std::string& url, std::string& error);

}  // namespace eng
