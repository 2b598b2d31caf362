/*
 * Sets a group of sprites to one alpha, waits, then moves them to the opposite alpha over play
 * time. The three public calls go through Play, which stops a running fade first, so the sprites
 * jump to the new fade's start alpha.
 */
#include "game/presentation/fade_animation.h"

#include <algorithm>

#include "engine/core/math.h"
#include "game/foundation/debugger.h"

namespace game {

void Fade_Animation::PlayFadeIn(float t) { Play(false, t); }
void Fade_Animation::PlayFadeOut(float t) { Play(true, t); }
// Reverses the last direction; a fresh object, with isFadeOut false, fades out first.
void Fade_Animation::PlayAuto(float t) { Play(!isFadeOut, t); }

void Fade_Animation::Play(bool fadeOut, float timeBeforePlaying) {
    isFadeOut = fadeOut;
    StopRoutine(fadeCoroutine);
    fadeCoroutine = StartRoutine(FadeRoutine(timeBeforePlaying));
}

void Fade_Animation::SetAlpha(float a) {
    for (auto& s : spriteRenderers)
        if (s) s->color.a = a;
}

eng::Routine Fade_Animation::FadeRoutine(float timeBeforePlaying) {
    const float start = isFadeOut ? 1.0f : 0.0f;
    const float end = 1 - start;
    SetAlpha(start);
    while (timeBeforePlaying > 0) {
        timeBeforePlaying = std::max(0.0f, timeBeforePlaying - Debugger::GameDeltaTime());
        co_await eng::NextFrame{};
    }
    const float length = isFadeOut ? fadeTimer : fadeInTimer;
    for (float timer = 0; timer < length;) {
        timer += Debugger::GameDeltaTime();
        // A fade-out of 1 s has alpha 0.75 after 0.25 s.
        SetAlpha(eng::Lerp(start, end, timer / length));
        co_await eng::NextFrame{};
    }
    // A length of 0 skips the loop and lands here at once.
    SetAlpha(end);
}

}  // namespace game
