#pragma once
// Stacks the active child elements top to bottom inside the element's rect, less padding,
// with spacing between them. It lays out when enabled and after each frame's late updates
// (switch it off and on to lay out at once). Laid-out children are anchored top-left.
// childControlWidth/Height: the group sets the child's size to its preferred size (a text's
// measured size; otherwise its current size); childForceExpand*: the child's slot grows to
// share the free space (and the child with it when controlled). fitContentHeight sizes the
// group's own height to its children (a scroll view's content).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/ui_chain.h"

namespace eng {

class Entity;
class UIRect;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool fitContentHeight = false;

    void Rebuild();

    void OnEnable() override { Rebuild(); }
    void OnLateUpdate() override { Rebuild(); }

private:
    struct Row {
        Entity* entity;
        UIRect* rect;
    };
    // The children with a rect, kept as the chain keeps its parts.
    const std::vector<Row>& Rows();

    struct Item {
        UIRect* rect;
        Vec2 size;  // what the child will be given
    };
    // The children laid out, kept between frames so that a layout allocates nothing.
    std::vector<Item> items_;
    UIChain chain_;
    std::vector<Row> rows_;
    std::uint64_t rowsAt_ = kNeverFound;  // the shape count the rows were found at
    static constexpr std::uint64_t kNeverFound = ~std::uint64_t{0};  // a count never reached
};

}  // namespace eng
