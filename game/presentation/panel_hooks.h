#pragma once
// What the panels and the menu bars ask of the sound, the camera follow and the play scene's
// world switch; the play scene plugs them in.
#include <functional>

#include "engine/core/static_registry.h"

namespace game {

struct Panel_Hooks {
    static eng::Static<std::function<void()>> playPanelOpen;
    static eng::Static<std::function<void()>> unfollowTarget;
    static eng::Static<std::function<bool()>> isCameraZoomWorldSwitching;

    static void PlayPanelOpenSound() {
        if (playPanelOpen.get()) playPanelOpen.get()();
    }
    static void UnfollowCamera() {
        if (unfollowTarget.get()) unfollowTarget.get()();
    }
    static bool IsWorldSwitching() { return isCameraZoomWorldSwitching.get() && isCameraZoomWorldSwitching.get()(); }
};

}  // namespace game
