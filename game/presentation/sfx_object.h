#pragma once
// One playing sound of an SfxData: fade-in, play, fade-out, then finished (back to the pooler
// when there is one, else destroyed). Waits for the clip run on real time, fade steps on engine
// time.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct SfxData;
class SfxController;

class SfxObject : public eng::Component {
public:
    enum class SfxObjectState { waiting = 0, fadingIn = 1, playing = 2, fadingOut = 3, finished = 4 };

    bool debugMode = false;
    SfxObjectState currentState = SfxObjectState::waiting;
    std::shared_ptr<SfxData> data;
    eng::Ref<SfxController> controller;  // none for sounds started from the data object
    bool loop = false;
    float volume = 1;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    eng::Ref<eng::AudioSource> AS;
    bool looping = false;  // a repetition of a loop: it does not fade in

    static constexpr float kFadeStep = 0.01f;  // seconds between fade steps, and per step

    void PlayOneShot();
    void StartFadeIn();
    void StartFadeOut();
    void EnableLoop(bool on) { loop = on; }
    void StopAllCoroutinesInThis() { StopAllRoutines(); }
    void OnClipFinished();
    void DestroyThis();

private:
    eng::Routine LifeCycle();
    eng::Routine FadeIn();
    eng::Routine FadeOut();
    void End();  // the end event on the controller, then finished
    float DataVolume() const;
};

}  // namespace game
