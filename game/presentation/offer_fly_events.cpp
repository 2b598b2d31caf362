/*
 * Defines the one shared object behind each static fly event of the shop, merchant and starter
 * pack, and turns a UI element's placement into the middle of its screen rectangle.
 */
#include "game/presentation/offer_fly_events.h"

#include <optional>

#include "engine/ui/ui_rect.h"

namespace game {

IAP_Panel_Item_Fly_Events::OnCollectableFly IAP_Panel_Item_Fly_Events::onFlySpecificIcon;
Merchant_Panel_Fly_Events::OnCollectableFly Merchant_Panel_Fly_Events::onFlySpecificIcon;
Fly_With_Icon::OnFlyWithIcon IAP_Starter_Pack_Panel_Fly_Events::onFlyWithIcon;

eng::Vec3 ScreenCenterOf(const eng::Entity& element) {
    const std::optional<eng::UIPlacement> p = eng::PlacementOf(element);
    const eng::Vec2 c = p ? p->screenRect().center() : eng::Vec2{};
    return {c.x, c.y, 0};
}

}  // namespace game
