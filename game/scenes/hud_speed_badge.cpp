/*
 * Builds the badge as a child of the upper bar, then hands its fill, text and object to a Speed
 * component that lives on its own entity under root, so the driver stays on while the badge is
 * off.
 */
#include "engine/scene/world.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"
#include "game/visitors/speed.h"

namespace game::hud {

// Left under the upper bar: "x1.5" over a bar of the multiplier that ends first.
void BuildSpeedBadge(eng::Entity& root, eng::Entity& upperBar) {
    static const eng::Color pill{0.08f, 0.10f, 0.14f, 0.78f};
    static const eng::Color fill{0.40f, 0.85f, 1.0f, 1};
    eng::Entity& badge = Element(upperBar, "Wiseman_Speed_HUD", {0, 0}, {40, -20}, {230, 96}).entity();
    // Element set the pivot to the bar's lower left corner; with the badge's own top left as pivot
    // it hangs below the bar, its top edge 20 units down.
    badge.GetComponent<eng::UIRect>()->pivot = {0, 1};
    AddImage(badge, "bar_frame", pill);
    eng::Entity& bar = Element(badge, "Fill", {0.5f, 0}, {0, 10}, {200, 16}).entity();
    eng::Image& barImage = AddImage(bar, "", fill);
    barImage.fillMethod = eng::FillMethod::Horizontal;
    eng::Entity& text = Element(badge, "Multiplier", {0.5f, 1}, {0, -6}, {220, 64}).entity();
    auto& speed = root.world().CreateEntity("Speed", &root.transform()).AddComponent<Speed>();
    speed.imgFillAmount = &barImage;
    speed.txtSpeedMultiplier = &AddText(text, "x0", 52, eng::Alignment::MiddleCenter, fill);
    speed.objWisemanSpeedHUD = &badge;
    badge.SetActive(false);  // until a multiplier comes
}

}  // namespace game::hud
