/*
 * Runs one sound from start to finish in routines. PlayOneShot starts LifeCycle, which sets the
 * volume or launches FadeIn, waits for the clip, and then asks the controller for another round,
 * starts FadeOut or ends at once. These paths meet in OnClipFinished, which stops the source,
 * tells data and controller, and frees the object for the pooler or destroys it.
 */
#include "game/presentation/sfx_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/presentation/sfx_data.h"
#include "game/presentation/sfx_kit_controller.h"

namespace game {

float SfxObject::DataVolume() const { return data ? data->volume : volume; }

void SfxObject::PlayOneShot() {
    if (!entity().activeInHierarchy() || !AS) return;
    AS->SetTime(data ? data->TrimHead : 0);
    if (controller) controller->onSfxStart();
    StartRoutine(LifeCycle());
}

eng::Routine SfxObject::LifeCycle() {
    const float length = AS->clip() ? AS->clip()->length : 0;
    const float trimTail = data ? data->TrimTail : 0;
    AS->Play();
    if (length < fadeInDuration + fadeOutDuration) {
        eng::Log::Error("Fade in and out duration longer than the clip! Please modify if you want fade function.");
        AS->SetVolume(volume);  // the sound plays at its own volume, not the source's last one
        co_await eng::WaitRealSeconds(length - trimTail);
        End();
        co_return;
    }
    if (!looping && fadeInDuration > 0) {
        AS->SetVolume(0);
        StartFadeIn();
    } else {
        AS->SetVolume(volume);
        currentState = SfxObjectState::playing;
    }
    // A 5 s clip with a 1 s fade-out and a TrimTail of 0.5 waits 3.5 s, which leaves room for the
    // fade and cuts the last half second.
    co_await eng::WaitRealSeconds(length - fadeOutDuration - trimTail);
    // A repeating sound skips the fade-out. The next round is requested while this object is still
    // active, so Fetch cannot hand out this same object for it.
    if (loop) {
        if (debugMode) eng::Log::Info("OnClipFinished");
        if (eng::Ref<SfxController> c = controller) {
            c->Playloop();
            c->onSfxEnd();
        }
        OnClipFinished();
    } else if (fadeOutDuration > 0) {
        StartFadeOut();
    } else {
        End();
    }
}

void SfxObject::StartFadeIn() { StartRoutine(FadeIn()); }
void SfxObject::StartFadeOut() { StartRoutine(FadeOut()); }

eng::Routine SfxObject::FadeIn() {
    currentState = SfxObjectState::fadingIn;
    const float full = DataVolume();
    // A sound drawn quieter than the data's level ends its fade-in at its own volume.
    const float target = std::min(full, volume);
    float t = full > 0 ? AS->volume() / full * fadeInDuration : 0;
    while (AS && AS->volume() < target) {
        co_await eng::WaitSeconds(kFadeStep);
        t += kFadeStep;
        // The ramp heads for volume but is capped at full. With a 2 s fade and full 0.8, a volume
        // of 1 meets the cap at t = 1.6, and a volume of 0.4 is reached at t = 2.
        AS->SetVolume(std::min(full, volume * t / fadeInDuration));
    }
    if (debugMode) eng::Log::Info("OnFadeInEnd");
    if (controller) controller->onFadeInEnd();
    currentState = SfxObjectState::playing;
}

eng::Routine SfxObject::FadeOut() {
    currentState = SfxObjectState::fadingOut;
    if (debugMode) eng::Log::Info("OnFadeOutStart");
    if (controller) controller->onFadeOutStart();
    const float full = DataVolume();
    // t is the fade time left at the present level, so a fade-in cut short does not jump up first:
    // at 0.25 with full and volume 0.5 and a 2 s fade-out, t starts at 1.
    float t = full > 0 ? AS->volume() / full * fadeOutDuration : 0;
    while (AS && AS->volume() > 0) {
        co_await eng::WaitSeconds(kFadeStep);
        t -= kFadeStep;
        AS->SetVolume(std::max(0.0f, volume * t / fadeOutDuration));
    }
    End();
}

void SfxObject::End() {
    if (debugMode) eng::Log::Info("OnSfxEnd");
    if (controller) controller->onSfxEnd();
    OnClipFinished();
}

void SfxObject::OnClipFinished() {
    currentState = SfxObjectState::finished;
    if (AS) AS->Stop();
    if (data) data->SfxFinished(*this);
    if (controller) controller->SfxFinished(*this);
    if (!SfxPooler::Get()) {
        DestroyThis();
        return;
    }
    entity().SetName(SfxPooler::kReadyName);
    // Comes last, because from here on Fetch may give the object to another sound.
    entity().SetActive(false);
}

void SfxObject::DestroyThis() { world().Destroy(entity()); }

}  // namespace game
