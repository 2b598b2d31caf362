#pragma once
// Clips the graphics below its element to the element's rect, for drawing and for the pointer
// (a scroll view's viewport).
#include "engine/scene/component.h"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
