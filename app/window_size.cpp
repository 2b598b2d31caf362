/*
 * Works out the size the window opens with. A pinned size is returned at once and the preferences
 * are neither read nor written; otherwise the stored pair is used, or a pair computed from the
 * display and stored.
 */
#include "app/window_size.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/prefs.h"

namespace app {
namespace {

constexpr const char* kWidthKey = "newWidth";
constexpr const char* kHeightKey = "newHeight";
constexpr int kPortraitWidth = 9, kPortraitHeight = 16;
constexpr int kMaxSide = 16384;  // past any display; a larger stored side is a damaged value

bool Stored(int side) {
    return side > 0 && side <= kMaxSide;
}

// Seven tenths in whole numbers, so an exact half (0.7 x 25 = 17.5) is one and goes to the even side.
int Share(int pixels) {
    // Widened before multiplying, so a large pixel count cannot overflow int.
    const long long tenths = 7LL * pixels;
    long long whole = tenths / 10;
    const long long rest = tenths % 10;
    // 25 gives 175 tenths: whole 17, rest 5, and 17 is odd, so 18. 15 gives 10, rest 5, and stays
    // 10.
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
    return static_cast<int>(whole);
}

}  // namespace

Window_Size WindowSizeForDisplay(int displayWidth, int displayHeight) {
    const int height = std::max(1, Share(displayHeight));
    // A 1920x1080 display gives height 756, then 425.25, so the window is 425x756.
    const int upright =
        static_cast<int>(std::nearbyint(static_cast<double>(height) * kPortraitWidth / kPortraitHeight));
    return {std::max(1, std::min(Share(displayWidth), upright)), height};
}

Window_Size RememberedWindowSize(eng::Prefs& prefs, int displayWidth, int displayHeight) {
    // One bad side replaces both, so a stored side is never paired with a fresh one.
    if (!Stored(prefs.GetInt(kWidthKey)) || !Stored(prefs.GetInt(kHeightKey))) {
        const Window_Size chosen = WindowSizeForDisplay(displayWidth, displayHeight);
        prefs.SetInt(kWidthKey, chosen.width);
        prefs.SetInt(kHeightKey, chosen.height);
        prefs.Flush();
        return chosen;
    }
    return {prefs.GetInt(kWidthKey), prefs.GetInt(kHeightKey)};
}

Window_Size ChooseWindowSize(const std::optional<Window_Size>& pinned, eng::Prefs& prefs, int displayWidth,
                             int displayHeight) {
    return pinned ? *pinned : RememberedWindowSize(prefs, displayWidth, displayHeight);
}

}  // namespace app
