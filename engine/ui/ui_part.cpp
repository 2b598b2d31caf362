/*
 * Sorts an entity's components into typed slots in one pass, so that callers handling several
 * kinds need not search the list for each of them.
 */
#include "engine/ui/ui_part.h"

#include "engine/scene/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace eng {

UIParts PartsOf(const Entity& e) {
    UIParts out;
    for (const auto& c : e.components()) {
        // Must come before the cast: a component of another family has no kind to read.
        if (c->family() != Component::Family::UIPart) continue;
        auto* part = static_cast<UIPart*>(c.get());
        // The casts below rest on the kind given to the UIPart constructor matching the real
        // class.
        switch (part->uiKind()) {
            case UIPart::Kind::Rect:
                if (!out.rect) out.rect = static_cast<UIRect*>(part);
                break;
            case UIPart::Kind::Canvas:
                if (!out.canvas) out.canvas = static_cast<Canvas*>(part);
                break;
            case UIPart::Kind::Mask:
                if (!out.mask) out.mask = static_cast<RectMask*>(part);
                break;
            case UIPart::Kind::Graphic:
                // The bound keeps the write inside the array; graphics past the fourth are left
                // out.
                if (out.graphicCount < UIParts::kMax) out.graphics[out.graphicCount++] = static_cast<Graphic*>(part);
                break;
            case UIPart::Kind::Group:
                if (out.groupCount < UIParts::kMax) out.groups[out.groupCount++] = static_cast<CanvasGroup*>(part);
                break;
        }
    }
    return out;
}

}  // namespace eng
