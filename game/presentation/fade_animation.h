#pragma once
// Fades the sprites of one world object in or out together (a worker going into a house, a
// node's sprite going away, the intro's actors). Fades count play time.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Fade_Animation : public eng::Component {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;
    float fadeTimer = 1;    // length of a fade-out
    float fadeInTimer = 1;  // length of a fade-in
    bool isFadeOut = false;

    // Each sets the sprites to the start alpha at once, waits, then fades.
    void PlayFadeIn(float timeBeforePlaying = 0);
    void PlayFadeOut(float timeBeforePlaying = 0);
    void PlayAuto(float timeBeforePlaying = 0);
    bool isPlaying() const { return fadeCoroutine.IsRunning(); }

private:
    void Play(bool fadeOut, float timeBeforePlaying);
    void SetAlpha(float a);
    eng::Routine FadeRoutine(float timeBeforePlaying);

    eng::RoutineHandle fadeCoroutine;
};

}  // namespace game
