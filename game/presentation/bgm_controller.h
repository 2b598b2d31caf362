#pragma once
// Loops the background music; kept across scene loads so the music never restarts.
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/presentation/audio_controller.h"

namespace eng {
class AudioSource;
}

namespace game {

class BGM_Controller : public eng::Component, public eng::Singleton<BGM_Controller> {
public:
    // Instance (eng::Singleton): the last one created.

    Audio_Controller audio_Controller;
    eng::Ref<eng::AudioSource> audioSource;

    void OnCreate() override { SetInstance(); }
    Audio_Controller& m_AudioController() { return audio_Controller; }

    void Play();
    void OnBGMVolumeChanged(bool isOff);
};

}  // namespace game
