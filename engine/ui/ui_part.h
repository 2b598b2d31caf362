#pragma once
// Interface components that the per-frame walk over the interface reads (rects, canvases,
// groups, masks, graphics) are of the UIPart family and carry their kind, so the walk tells them
// apart with no cast at all.
#include "engine/scene/component.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Entity;
class Graphic;
class RectMask;
class UIRect;

class UIPart : public Component {
public:
    enum class Kind { Rect, Canvas, Group, Mask, Graphic };
    explicit UIPart(Kind kind) : Component(Family::UIPart), kind_(kind) {}
    Kind uiKind() const { return kind_; }

private:
    Kind kind_;
};

// The interface parts of one entity, first of each kind (graphics and groups: up to four).
struct UIParts {
    static constexpr int kMax = 4;
    UIRect* rect = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    Graphic* graphics[kMax] = {};
    int graphicCount = 0;
    CanvasGroup* groups[kMax] = {};
    int groupCount = 0;
};
UIParts PartsOf(const Entity& e);

}  // namespace eng
