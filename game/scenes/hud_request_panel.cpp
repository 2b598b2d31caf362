// The request panel's view, built in code: a window over a shade, five sub-panels.
#include "engine/scene/world.h"
#include "game/presentation/panel_animations.h"
#include "game/requests/request_panel.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {

void BuildRequestPanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "Request_Panel").entity();
    eng::Entity& window = Fill(root, "Window").entity();
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    root.AddComponent<Request_Panel>(Base_Panel::Objects{{&window}, {}, &animator}, nullptr);
}

}  // namespace game::hud
