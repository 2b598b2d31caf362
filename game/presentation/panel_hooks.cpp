/*
 * Defines the three hook slots empty; until set, their wrappers do nothing or answer false.
 */
#include "game/presentation/panel_hooks.h"

namespace game {

eng::Static<std::function<void()>> Panel_Hooks::playPanelOpen{};
eng::Static<std::function<void()>> Panel_Hooks::unfollowTarget{};
eng::Static<std::function<bool()>> Panel_Hooks::isCameraZoomWorldSwitching{};

}  // namespace game
