#pragma once
// Whether a cinematic plays and what it asks of the camera, owned by the layers that hold still
// or follow while it plays: timed records, the deck, workers and raids wait; the loading overlay
// waits for its first fade-in; the camera moves and zooms at its cuts; its end sets the camera,
// the bars and the first newcomers up. The cutscene player (onboarding) derives this and sets it,
// so `Cutscene::onEndCutscene` names the same event.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"

namespace eng {
class Entity;
}

namespace game {

struct Cinematic_State {
    using OnCameraZoom = eng::StaticEvent<float, float>;  // target size, lerp time
    // target node, offset, lerp time, delay (real seconds; tracking ignores it)
    using OnCameraLerp = eng::StaticEvent<eng::Entity*, eng::Vec3, float, float>;
    using NoArg = eng::StaticEvent<>;

    static eng::Static<bool> isUsing;            // a cinematic plays
    static eng::Static<bool> isScreenFadeInNow;  // the loading overlay may fade
    static OnCameraZoom onCameraZoom;
    static OnCameraLerp onCameraLerp;
    static OnCameraLerp onCameraTrack;
    // Raised when a cinematic begins to play (what waits for its end holds back from here).
    static NoArg onStartCutscene;
    // Raised at every start of the play scene: at once when the intro was watched, else when it
    // ends or is skipped.
    static NoArg onEndCutscene;
};

}  // namespace game
