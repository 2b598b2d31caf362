#pragma once
// The part of the screen a frame changes from the one before: every command that appears,
// vanishes or changes marks the pixels it may touch, in its old place and its new one. A window
// whose picture stays between frames (software drawing) redraws only that part, so a still
// village where a few workers breathe costs those workers, not the screen. Masks that change, a new
// screen size or a forgotten frame mark it all.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

class DrawDamage {
  public:
    // The changed parts in whole screen pixels (bottom-left origin), none overlapping another;
    // none when the frame draws the picture already shown. Remembers this frame for the next call.
    std::vector<Rect> Update(DrawList& list, int width, int height);
    // The next frame counts as all new (the window lost its picture, or it was drawn whole).
    void Forget() { known_ = false; }

  private:
    struct Mark {
        std::uint64_t signature = 0;
        Rect bounds;
        bool operator<(const Mark& o) const { return signature < o.signature; }
    };
    // Past this many parts they are drawn as the one rect around them all.
    static constexpr std::size_t kMaxParts = 12;
    std::vector<Mark> Marks(DrawList& list) const;
    static std::vector<Rect> Merge(const std::vector<Rect>& changed, int width, int height);

    std::vector<Mark> last_;
    std::uint64_t lastMasks_ = 0;
    int width_ = 0, height_ = 0;
    bool known_ = false;
};

// The screen pixels a command may touch: its dest (turned, or the text run it starts), inside
// its clip. Text is measured generously, as the run's own size is the font's to say.
Rect CommandBounds(const DrawCommand& c);

}  // namespace eng
