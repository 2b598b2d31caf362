#pragma once
// What a showing panel asks of the sound and the camera follow; the play scene plugs them in.
#include <functional>

#include "engine/core/static_registry.h"

namespace game {

struct Panel_Hooks {
    static eng::Static<std::function<void()>> playPanelOpen;
    static eng::Static<std::function<void()>> unfollowTarget;

    static void PlayPanelOpenSound() {
        if (playPanelOpen.get()) playPanelOpen.get()();
    }
    static void UnfollowCamera() {
        if (unfollowTarget.get()) unfollowTarget.get()();
    }
};

}  // namespace game
