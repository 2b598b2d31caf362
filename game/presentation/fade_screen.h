#pragma once
// Fades a full-screen overlay in and out for scene-like moves inside the play scene (the museum,
// its rooms, the arrival in another world). Fades count play time.
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/image.h"

namespace game {

class Fade_Screen : public eng::Component, public eng::WorldInstance<Fade_Screen> {
public:
    // Of(world) (eng::WorldInstance): the last one created.

    eng::Ref<eng::Image> imgFadeScreen;  // only its alpha changes
    float fadeTimer = 0;
    float fadeTimerMax = 0;
    bool isFading = false;
    bool isFadeOut = false;  // true: the screen goes dark
    bool isPrintDebug = false;

    // A fade of length 0 never advances: the overlay stays enabled at its start alpha until the
    // next fade.
    void Fade(bool isFadeOut, float fadeTimerMax);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetAlpha(float a);
};

}  // namespace game
