#pragma once
// The desktop window's size. At the first start it is chosen from the display and stored in the
// preferences ("newWidth", "newHeight"), so the window keeps it on every later start (a save
// reset keeps those keys). The game is drawn upright: the window takes 70 % of the display's
// height and as much of 70 % of its width as a 9:16 picture of that height needs. A run that
// pins a size (--window, or --screenshot, whose pictures are compared at 540x960) stores nothing.
#include <optional>

namespace eng {
class Prefs;
}

namespace app {

struct Window_Size {
    int width = 0, height = 0;
    bool operator==(const Window_Size&) const = default;
};

inline constexpr Window_Size kScreenshotWindow{540, 960};

// The size for a display of this usable size (pixels); halves round to the even neighbour.
Window_Size WindowSizeForDisplay(int displayWidth, int displayHeight);
// The stored size when there is one, else the display's, stored and flushed.
Window_Size RememberedWindowSize(eng::Prefs& prefs, int displayWidth, int displayHeight);
// The size a run opens with: the pinned one, else the remembered one.
Window_Size ChooseWindowSize(const std::optional<Window_Size>& pinned, eng::Prefs& prefs, int displayWidth,
                             int displayHeight);

}  // namespace app
