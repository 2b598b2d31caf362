/*
 * Routes the button's click to the virtual OnButtonTap, whose default asks the world's tap blocker
 * to block.
 */
#include "game/presentation/base_button.h"

#include "game/presentation/tap_blocker.h"

namespace game {

void Base_Button::OnStart() {
    if (btn) Listen(btn->onClick, [this] { OnButtonTap(); });
}

void Base_Button::OnButtonTap() {
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(entity(), Tap_Blocker::kDefaultTimer);
}

}  // namespace game
