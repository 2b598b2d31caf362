/*
 * Drives the alpha of a full-screen image: Fade resets the timer, direction and start alpha, and
 * OnUpdate then advances them until the length is reached. A Fade during a running one starts over
 * from its own start alpha.
 */
#include "game/presentation/fade_screen.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/foundation/debugger.h"

namespace game {

void Fade_Screen::OnCreate() { SetInstance(); }

void Fade_Screen::SetAlpha(float a) {
    if (imgFadeScreen) imgFadeScreen->color.a = a;
}

void Fade_Screen::Fade(bool fadeOut, float length) {
    if (isPrintDebug) eng::Log::Info("Fade_Screen >> Fade");
    // A finished fade-in leaves the image disabled, so each fade switches it on again.
    if (imgFadeScreen) imgFadeScreen->SetEnabled(true);
    fadeTimerMax = length;
    fadeTimer = 0;
    isFadeOut = fadeOut;
    SetAlpha(fadeOut ? 0.0f : 1.0f);
    isFading = true;
}

void Fade_Screen::OnUpdate() {
    if (!isFading || !(fadeTimer < fadeTimerMax)) return;
    fadeTimer += Debugger::GameDeltaTime();
    const float start = isFadeOut ? 0.0f : 1.0f;
    // Fade(true, 2) gives alpha 0.25 after 0.5 s.
    SetAlpha(eng::Lerp(start, 1 - start, fadeTimer / fadeTimerMax));
    if (fadeTimer >= fadeTimerMax) {
        isFading = false;
        // A dark screen stays until the next fade-in.
        if (!isFadeOut && imgFadeScreen) imgFadeScreen->SetEnabled(false);
    }
}

}  // namespace game
