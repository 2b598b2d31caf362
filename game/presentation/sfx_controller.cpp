/*
 * Plays a clip on an object taken from the audio pool and lets that object's returner give it
 * back. PlaySFX loads the clip first, so a missing one takes nothing from the pool, then sets
 * timer, source, position and mixer group before playing. Camera-following sounds are afterwards
 * switched to looping and moved under the pool's camera parent.
 */
#include "game/presentation/sfx_controller.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/play_scene_controller.h"
#include "game/presentation/audio_pooling.h"
#include "game/presentation/pooling_returner.h"

namespace game {

namespace {
constexpr float kSameAsOrigin = 1e-5f;
}  // namespace

void SFX_Controller::OnCreate() {
    SetInstance();
    // Only the current controller plays it, as when the scene controller called it.
    Listen(Play_Scene_Controller::onPlayAmbience, [this] {
        if (Get() == this) PlayForestAmbience();
    });
}

eng::Camera* SFX_Controller::m_Camera() {
    // Looked up again whenever the cached camera is gone, since this controller outlives scenes.
    if (!m_camera) m_camera = eng::Camera::Main();
    return m_camera.get();
}

eng::Vec3 SFX_Controller::GetSFXPosition(eng::Vec3 pos) {
    eng::Camera* cam = m_Camera();
    // A position at the origin means "no place given", which is how the button and panel sounds
    // pass {}. Otherwise only the height is replaced: baseHeight 100, camera size 20 and
    // zoomOutSfxMinus 0 give y = 80.
    if (pos.Length() >= kSameAsOrigin) {
        const float size = cam ? cam->orthographicSize : 0;
        return {pos.x, baseHeight - size - zoomOutSfxMinus, pos.z};
    }
    return cam ? cam->transform().position() : pos;
}

// A missing clip or pool is a content gap: the sound is skipped rather than played silent.
void SFX_Controller::PlaySFX(const std::string& clip, eng::Vec3 pos, bool isFollowCamera) {
    Audio_Pooling* pool = Audio_Pooling::Of(world());
    if (clip.empty() || !pool) return;
    eng::Audio& audio = world().Service<eng::Audio>();
    std::shared_ptr<const eng::AudioClip> loaded = audio.LoadClip(clip);
    if (!loaded) return;
    eng::Entity* obj = pool->GetUnusedObject();
    if (!obj) return;
    Pooling_Returner* returner = obj->GetComponent<Pooling_Returner>();
    // Restarts the countdown with this clip's length, replacing the time left from the object's
    // previous sound: a 2 s clip goes back after 3 s of game time.
    if (returner) returner->SetReturningTimer(loaded->length + kReturnAfterClip);
    eng::AudioSource* source = obj->GetComponent<eng::AudioSource>();
    if (!source) source = &obj->AddComponent<eng::AudioSource>();
    // Cleared because a reused source may still loop from an earlier camera-following sound.
    source->SetLoop(false);
    source->SetClip(loaded);
    obj->transform().SetPosition(GetSFXPosition(pos));
    source->SetMixerGroup(audio_Controller.sfxMixer);
    source->Play();
    if (!isFollowCamera) return;
    source->SetLoop(true);
    if (returner) returner->SetReturningTimer(kFollowCameraReturn);
    if (eng::Entity* parent = pool->m_ToParentFollowCamera())
        obj->transform().SetParent(&parent->transform(), true);
    obj->transform().SetPosition({0, 0, 0});
}

void SFX_Controller::PlayForestAmbience() {
    eng::Camera* cam = m_Camera();
    PlaySFX(audio_Controller.forestAmbience, cam ? cam->transform().position() : eng::Vec3{}, true);
}

void SFX_Controller::OnSFXVolumeChanged(bool isOff) {
    // 0 dB leaves the group's level unchanged, so sound on is 0 and sound off is the mixer's
    // minimum.
    world()
        .Service<eng::Audio>()
        .Mixer(audio_Controller.sfxMixer)
        .SetFloat(eng::AudioMixer::kVolume, isOff ? eng::AudioMixer::kMinDb : 0);
}

}  // namespace game
