#pragma once
// Clips the graphics below its element to the element's rect, for drawing and for the pointer
// (a scroll view's viewport).
#include "engine/ui/ui_part.h"

namespace eng {

class RectMask : public UIPart {
public:
    RectMask() : UIPart(Kind::Mask) {}
};

}  // namespace eng
