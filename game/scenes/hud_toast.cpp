#include "engine/scene/world.h"
#include "game/presentation/not_enough_cost.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

const eng::Color kToastShade{0.08f, 0.10f, 0.14f, 0.88f};

}  // namespace

// The toast sits on an object that stays on, so its countdown keeps running while the line it
// shows is off; the line stands in the lower half, clear of the banner and the lower bar.
void BuildToast(eng::Entity& root) {
    eng::Entity& host = Fill(root, "Not_Enough_Cost").entity();
    eng::Entity& popUp = Element(host, "PopUp", {0.5f, 0.5f}, {0, -420}, {960, 130}).entity();
    AddImage(popUp, "", kToastShade);
    eng::Text& text = AddText(Fill(popUp, "Description").entity(), "", 52, eng::Alignment::MiddleCenter);
    popUp.SetActive(false);
    auto& toast = host.AddComponent<Not_Enough_Cost>();
    toast.objPopUp = &popUp;
    toast.txtDescription = &text;
}

}  // namespace game::hud
