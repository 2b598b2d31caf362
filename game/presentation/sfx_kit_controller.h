#pragma once
// Plays an SfxData from a scene object: on enable or disable, after a delay, with a chance and
// a cooldown, optionally looping. (The game's own sound service is SFX_Controller.)
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"

namespace game {

struct SfxData;
class SfxObject;

class SfxController : public eng::Component {
public:
    using SfxEvents = eng::Event<SfxController&>;

    bool debugMode = false;
    std::shared_ptr<SfxData> soundData;
    bool thisControllerDontDestroyOnLoad = false;
    bool clipDontDestroyOnLoad = false;
    bool playOnEnable = false;
    bool playOnDisable = false;
    bool loop = false;
    float delayStart = 0;
    float coolDown = 0;
    bool doneCoolDown = true;
    float chance = 100;
    bool overrideFade = false;
    float FadeInDuration = 0;
    float FadeOutDuration = 0;
    float shortestClipDuration = 0;
    eng::Event<> OnSfxStart, OnFadeInEnd, OnFadeOutStart, OnSfxEnd;  // scene-bound
    SfxEvents OnSfxStartEvent, OnFadeInEndEvent, OnFadeOutStartEvent, OnSfxEndEvent;
    std::vector<eng::Ref<SfxObject>> sfxFromThisPlayer;

    // The scene's settings, given before the enable hook runs.
    SfxController() = default;
    SfxController(std::shared_ptr<SfxData> data, bool onEnable) : soundData(std::move(data)), playOnEnable(onEnable) {}

    void Play();
    void Playloop();
    void StartPlay(bool looping);
    // Also ends a running cooldown, so the controller can play again afterwards.
    void HardStop();
    void ForceFadeOut();
    void ForceStop();
    void SfxFinished(SfxObject& sfx);
    void Validate();

    // Each raises the scene-bound list, then the instance event with this controller.
    void onSfxStart() { Raise(OnSfxStart, OnSfxStartEvent); }
    void onFadeInEnd() { Raise(OnFadeInEnd, OnFadeInEndEvent); }
    void onFadeOutStart() { Raise(OnFadeOutStart, OnFadeOutStartEvent); }
    void onSfxEnd() { Raise(OnSfxEnd, OnSfxEndEvent); }

    void OnCreate() override { sfxFromThisPlayer.clear(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(eng::Event<>& sceneList, SfxEvents& event);
    eng::Routine CoolDown();
    eng::Routine Delayed(bool looping);
    eng::RoutineHandle coolDownRoutine_, delayRoutine_;
};

// Keeps ready sound objects: free while inactive.
class SfxPooler : public eng::Component, public eng::Singleton<SfxPooler> {
public:
    // Instance (eng::Singleton): the kept one, or the scene's own pooler that replaced it.
    bool dontDestroyOnLoad = true;
    int initialPoolSize = 10;
    std::vector<eng::Ref<SfxObject>> readyList;

    static constexpr const char* kReadyName = "Sfx Object - Ready to use";

    explicit SfxPooler(bool keep = true, int poolSize = 10) : dontDestroyOnLoad(keep), initialPoolSize(poolSize) {}

    // The first free object, activated; one more when all are busy. Destroyed entries are dropped.
    SfxObject& Fetch();
    SfxObject& SpawnMore();

    void OnCreate() override;
};

}  // namespace game
