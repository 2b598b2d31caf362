/*
 * Plays the looping music through one audio source and mutes it by the level of its mixer group,
 * so the source keeps running while the sound is off.
 */
#include "game/presentation/bgm_controller.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

void BGM_Controller::Play() {
    // The source is added on the first call and reused afterwards.
    if (!audioSource) audioSource = &entity().AddComponent<eng::AudioSource>();
    audioSource->SetClip(world().Service<eng::Audio>().LoadClip(audio_Controller.bgm));
    audioSource->SetLoop(true);
    audioSource->SetMixerGroup(audio_Controller.bgmMixer);
    audioSource->Play();
}

void BGM_Controller::OnBGMVolumeChanged(bool isOff) {
    world()
        .Service<eng::Audio>()
        .Mixer(audio_Controller.bgmMixer)
        .SetFloat(eng::AudioMixer::kVolume, isOff ? eng::AudioMixer::kMinDb : 0.0f);
}

}  // namespace game
