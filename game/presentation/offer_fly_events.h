#pragma once
// What the shop, the starter pack and the merchant grant, flown to the HUD counters, owned down
// here so that the coin flies need not include the visitors. Each panel derives its struct, so
// `IAP_Panel_Item::onFlySpecificIcon` names the same event.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/presentation/fly_with_icon_events.h"
#include "game/presentation/king_tap_events.h"

namespace game {

struct IAP_Panel_Item_Fly_Events {
    using OnCollectableFly = King_Tap_Events::OnCollectableFly;
    static OnCollectableFly onFlySpecificIcon;  // once per currency a shop offer granted
};

struct Merchant_Panel_Fly_Events {
    using OnCollectableFly = King_Tap_Events::OnCollectableFly;
    static OnCollectableFly onFlySpecificIcon;  // the merchant's free gems
};

struct IAP_Starter_Pack_Panel_Fly_Events : Fly_With_Icon {
    static OnFlyWithIcon onFlyWithIcon;  // once per fly of the starter pack's currencies
};

// The screen point (pixels) of a HUD element's centre; the origin outside a canvas.
eng::Vec3 ScreenCenterOf(const eng::Entity& element);

}  // namespace game
