/*
 * Takes the centre of the element's placement rectangle; without a placement the result is the
 * zero point.
 */
#include "game/presentation/screen_center.h"

#include <optional>

#include "engine/ui/ui_rect.h"

namespace game {

eng::Vec3 ScreenCenterOf(const eng::Entity& element) {
    const std::optional<eng::UIPlacement> p = eng::PlacementOf(element);
    const eng::Vec2 c = p ? p->screenRect().center() : eng::Vec2{};
    return {c.x, c.y, 0};
}

}  // namespace game
