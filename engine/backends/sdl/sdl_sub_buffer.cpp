/*
 * Looks up the GLX call that copies parts of the back buffer to the window, and sends chosen rects
 * with it. The constructor stores the function, display and window only after its checks pass;
 * Send then uses all three.
 */
#include "engine/backends/sdl/sdl_sub_buffer.h"

#include <SDL_syswm.h>

#include <cstring>
#include <string_view>

namespace eng {
namespace {

// The bytes are copied because C++ does not guarantee a cast from an object pointer to a function
// pointer. Null stays null.
template <typename Function>
Function AsFunction(void* address) {
    Function f = nullptr;
    if (address) std::memcpy(&f, &address, sizeof f);
    return f;
}

// Compares whole words, as a plain substring search would also match a longer extension name that
// starts the same.
bool HasWord(const char* list, std::string_view word) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == word) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

SdlSubBuffer::SdlSubBuffer(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    if (!SDL_GL_GetCurrentContext()) return;
    SDL_SysWMinfo wm;
    // SDL reads this version to know the struct's layout, so it must be filled in before the
    // query.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    using Extensions = const char* (*)(Display*, int);
    const auto extensions = AsFunction<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    Display* display = wm.info.x11.display;
    // GLX may return an address even for an unsupported function, so the extension list decides.
    if (!extensions || !HasWord(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
        return;
    copy_ = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
    display_ = display;
    drawable_ = wm.info.x11.window;
#endif
}

// Needs a successful lookup when there are parts to send. GLX counts y from the bottom, so the
// rects go through unflipped, with fractions cut off.
void SdlSubBuffer::Send(const std::vector<Rect>& parts) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    using Copy = void (*)(Display*, unsigned long, int, int, int, int);
    const auto copy = AsFunction<Copy>(copy_);
    for (const Rect& r : parts)
        copy(static_cast<Display*>(display_), drawable_, static_cast<int>(r.x), static_cast<int>(r.y),
             static_cast<int>(r.width), static_cast<int>(r.height));
#endif
}

}  // namespace eng
