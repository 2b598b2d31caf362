/*
 * Gates play requests, starts sounds from soundData and keeps a pool of reusable sound objects.
 * Play checks the cooldown and the chance, then StartPlay, at once or after the delay, prepares a
 * sound, binds it to the controller and starts it. When a looping sound's clip ends, it calls
 * Playloop for the next round. Running sounds stay in sfxFromThisPlayer until SfxFinished or one
 * of the stop methods takes them out.
 */
#include "game/presentation/sfx_kit_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/presentation/sfx_data.h"
#include "game/presentation/sfx_object.h"

namespace game {

void SfxController::OnEnable() {
    if (playOnEnable) Play();
    if (thisControllerDontDestroyOnLoad) world().KeepOnLoad(entity());
}

void SfxController::OnDisable() {
    if (playOnDisable) Play();
}

void SfxController::Validate() {
    if (soundData) shortestClipDuration = soundData->shortestClipDuration;
    delayStart = std::max(0.0f, delayStart);
    FadeInDuration = std::max(0.0f, FadeInDuration);
    FadeOutDuration = std::max(0.0f, FadeOutDuration);
}

void SfxController::Play() {
    if (!doneCoolDown) return;
    // A chance of 100 always plays; a chance of 0 still plays on a draw of 0.
    if (chance < static_cast<float>(eng::Random::Global().Range(0, 100))) return;
    if (debugMode) eng::Log::Info(entity().name());
    const bool active = isActiveAndEnabled();
    // The cooldown starts only once the draw is won, and counts from the request, not from the
    // sound: with delayStart 3 and coolDown 5, Play is accepted again about 2 seconds after the
    // sound began.
    if (active && coolDown > 0) coolDownRoutine_ = StartRoutine(CoolDown());
    // Waits need a running object; a disabled one plays at once.
    if (active && delayStart > 0) delayRoutine_ = StartRoutine(Delayed(false));
    else StartPlay(false);
}

// delayStart is also the gap between rounds; chance and cooldown are not applied again here.
void SfxController::Playloop() {
    if (delayStart > 0 && isActiveAndEnabled()) delayRoutine_ = StartRoutine(Delayed(true));
    else if (loop) StartPlay(true);
}

eng::Routine SfxController::CoolDown() {
    doneCoolDown = false;
    co_await eng::WaitSeconds(coolDown);
    doneCoolDown = true;
}

eng::Routine SfxController::Delayed(bool looping) {
    co_await eng::WaitSeconds(delayStart);
    StartPlay(looping);
}

void SfxController::StartPlay(bool looping) {
    if (!soundData) {
        eng::Log::Error("Sound Data Missing! Please Check");
        return;
    }
    SfxObject* sfx = soundData->Prepare(world());
    if (!sfx) return;
    // PlayOneShot and LifeCycle read the controller, the fade times and the loop flags as they
    // begin, so all of these are set before Start.
    sfx->controller = this;
    sfxFromThisPlayer.push_back(sfx);
    if (overrideFade) {
        sfx->fadeInDuration = FadeInDuration;
        sfx->fadeOutDuration = FadeOutDuration;
    }
    if (clipDontDestroyOnLoad) world().KeepOnLoad(sfx->entity());
    if (loop) sfx->EnableLoop(true);
    if (looping) sfx->looping = true;
    soundData->Start(*sfx);
}

void SfxController::HardStop() {
    StopRoutine(delayRoutine_);
    StopRoutine(coolDownRoutine_);
    // A stopped CoolDown never reaches its last line, so the flag is set here; otherwise Play
    // would keep refusing.
    doneCoolDown = true;
    if (soundData) soundData->TestStop();
    sfxFromThisPlayer.clear();
}

void SfxController::ForceFadeOut() {
    // The list is moved out first: a fade-out that ends calls SfxFinished, which erases from
    // sfxFromThisPlayer and would upset a loop running over it.
    std::vector<eng::Ref<SfxObject>> mine = std::move(sfxFromThisPlayer);
    sfxFromThisPlayer.clear();
    for (auto& sfx : mine) {
        if (!sfx) continue;
        sfx->StopAllCoroutinesInThis();
        sfx->StartFadeOut();
    }
}

void SfxController::ForceStop() {
    for (auto& sfx : sfxFromThisPlayer)
        if (sfx) sfx->DestroyThis();
    sfxFromThisPlayer.clear();
}

void SfxController::SfxFinished(SfxObject& sfx) {
    std::erase_if(sfxFromThisPlayer, [&](const eng::Ref<SfxObject>& r) { return !r || r.get() == &sfx; });
}

void SfxController::Raise(eng::Event<>& sceneList, SfxEvents& event) {
    sceneList.Invoke();
    event.Invoke(*this);
}

void SfxPooler::OnCreate() {
    if (Get()) {
        // A kept pooler stays; a scene's own pooler replaces the one before it.
        if (dontDestroyOnLoad) {
            world().Destroy(entity());
            return;
        }
        world().Destroy(Get()->entity());
    }
    SetInstance();
    if (dontDestroyOnLoad) world().KeepOnLoad(entity());
    for (int i = 0; i < initialPoolSize; ++i) SpawnMore();
}

SfxObject& SfxPooler::SpawnMore() {
    eng::Entity& e = world().CreateEntity(kReadyName, &transform());
    auto& source = e.AddComponent<eng::AudioSource>();
    auto& sfx = e.AddComponent<SfxObject>();
    sfx.AS = &source;
    readyList.push_back(&sfx);
    // Being inactive marks a sound as free for Fetch; OnClipFinished returns it to this state.
    e.SetActive(false);
    return sfx;
}

SfxObject& SfxPooler::Fetch() {
    std::erase_if(readyList, [](const eng::Ref<SfxObject>& r) { return !r; });
    // Destroyed entries are gone by now, but one queued for destruction can still be listed and
    // inactive, so it is passed over.
    for (auto& sfx : readyList)
        if (!sfx->entity().activeSelf() && !sfx->entity().isDestroying()) {
            sfx->entity().SetActive(true);
            return *sfx;
        }
    SfxObject& more = SpawnMore();
    more.entity().SetActive(true);
    return more;
}

}  // namespace game
