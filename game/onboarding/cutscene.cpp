/*
 * Runs a cutscene as a chain of coroutines, one for each cut. Play_Scene_Controller_onInit either
 * ends it at once or loads the script and starts it; NextCut advances the index and hands over to
 * CutRoutine, which directs the actors and the camera, waits for them and calls NextCut again,
 * until HasCut fails and StopCutscene tidies up. The methods share cut, isUsing and cutRoutine,
 * and isInCutRoutine marks calls made from inside the running coroutine. The skip button and
 * AutoSkip reach StopCutscene from outside it.
 */
#include "game/onboarding/cutscene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/get_timer_by_second.h"
#include "game/foundation/one_second_coroutine.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_blocker.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"

namespace game {

Cutscene::OnTutorialFunnel Cutscene::onIntroFunnel;

namespace {

struct Funnel_Step {
    int cut;
    int step;
    const char* eventName;
};
// The intro's progress as the analytics reporter counts it, by cut number.
constexpr Funnel_Step kIntroFunnel[] = {
    {0, 7, "introCutsceneIngameStart"},           {1, 8, "introCutsceneIngameTalking"},
    {4, 9, "introCutsceneIngameToTheGround"},     {14, 10, "introCutsceneIngameGoGetPurpleBox"},
    {28, 11, "introCutsceneIngameChickenAppear"}, {32, 12, "introCutsceneIngameChickenDie"},
    {39, 13, "introCutsceneIngameKingThinking"},  {44, 14, "introCutsceneIngameEnd"},
};

constexpr const char* kSessionCountKey = "sessionCount";

void SetActiveAll(const std::vector<eng::Ref<eng::Entity>>& objs, bool isActive) {
    for (const eng::Ref<eng::Entity>& o : objs)
        if (o) o->SetActive(isActive);
}

}  // namespace

void Cutscene::OnCreate() {
    SetInstanceIfNone();
    Listen(Play_Scene_Controller::onInit, [this] { Play_Scene_Controller_onInit(); });
}

void Cutscene::OnStart() {
    if (btnSkip) Listen(btnSkip->onClick, [this] { OnSkipButtonTap(); });
}

void Cutscene::OnDestroy() {
    // A scene left in the middle of the intro leaves no cinematic running behind it.
    if (cut >= 0 && isUsing) isUsing = false;
    // StartCutscene's hold is kept outside this component, so without this release it would
    // outlast a scene left before StopCutscene ran.
    Debugger::HoldSpeed(false);
}

bool Cutscene::IsFirstSession() {
    eng::Prefs& prefs = eng::Prefs::Current();
    return !prefs.HasKey(kSessionCountKey) || prefs.GetInt(kSessionCountKey) == 1;
}

void Cutscene::Play_Scene_Controller_onInit() {
    if (isPrintDebug) eng::Log::Info("Cutscene >> Play_Scene_Controller_onInit");
    isScreenFadeInNow = false;
    const Save* save = HeldSave();
    const bool watched = save && std::find(save->cutSceneWatched.begin(), save->cutSceneWatched.end(),
                                           cutsceneIndex) != save->cutSceneWatched.end();
    if (watched) {
        // StopCutscene runs here without a start, so it must cope with cut still at -1 and no
        // routine; listeners of onEndCutscene get their signal either way.
        StopCutscene();
        return;
    }
    // Has to come before StartCutscene, whose NextCut looks at cutsceneDatas straight away.
    if (loadScript) loadScript(*this);
    StartCutscene();
}

void Cutscene::StartCutscene() {
    if (isPrintDebug) eng::Log::Info("Cutscene >> StartCutscene");
    // The playing state is set before NextCut, because with no cuts loaded NextCut goes straight
    // to StopCutscene, which undoes it.
    isUsing = true;
    Debugger::HoldSpeed(true);
    onStartCutscene.Invoke();
    SetActiveObjectsToTurnOff(false);
    cutsceneTime = 0;
    cut = -1;
    if (IsAutomaticOrder()) StartRoutine(AutoSkip());
    NextCut();
}

eng::Routine Cutscene::AutoSkip() {
    co_await eng::WaitSeconds{kAutoSkipSeconds};
    // The cutscene may have ended during the wait, and a second stop would raise onEndCutscene
    // again.
    if (isUsing && cut >= 0) OnSkipButtonTap();
}

bool Cutscene::HasCut() const {
    // A cut of -1 passes this upper bound too, so currentCut tests for a negative cut before it
    // indexes. With 45 cuts, 44 is the last value accepted and 45 ends the cutscene.
    return cutsceneIndex >= 0 && cutsceneIndex < static_cast<int>(cutsceneDatas.size()) &&
           cut < static_cast<int>(cutsceneDatas[static_cast<std::size_t>(cutsceneIndex)].cuts.size());
}

CutsceneData::Cut* Cutscene::currentCut() {
    if (cut < 0 || !HasCut()) return nullptr;
    return &cutsceneDatas[static_cast<std::size_t>(cutsceneIndex)].cuts[static_cast<std::size_t>(cut)];
}

void Cutscene::NextCut() {
    if (isPrintDebug) eng::Log::Info("Cutscene >> NextStep");
    ++cut;
    if (!HasCut()) {
        StopCutscene();
        return;
    }
    for (const eng::Ref<eng::Entity>& o : objsCutsceneRelated)
        if (o && !o->activeSelf()) o->SetActive(true);
#ifdef VILLAGE_DEBUG_BUILD
    for (const eng::Ref<eng::Entity>& o : objsCutsceneRelatedOnlyDevelopment)
        if (o && !o->activeSelf()) o->SetActive(true);
#endif
    RunCut();
}

void Cutscene::RunCut() {
    // The routine that ends by starting the next cut is not stopped from inside itself.
    if (!isInCutRoutine) StopRoutine(cutRoutine);
    cutRoutine = StartRoutine(CutRoutine());
}

void Cutscene::RaiseIntroFunnel() {
    // Cuts without an entry raise nothing: cut 4 reports step 9, cuts 5 to 13 are silent and cut
    // 14 reports step 10.
    for (const Funnel_Step& f : kIntroFunnel)
        if (f.cut == cut && onIntroFunnel.HasListeners())
            onIntroFunnel.Invoke(One_Second_Coroutine::sessionTime, IsFirstSession(), f.step, f.eventName);
}

void Cutscene::TickClock(float dt) {
    cutsceneTime += dt;
    if (txtCutsceneTime) txtCutsceneTime->text = Get_Timer_By_Second::GetTimerBySecond(cutsceneTime, false);
}

eng::Routine Cutscene::CutRoutine() {
    RaiseIntroFunnel();
    // Entities that NextCut has just activated get a frame before they are told to act.
    co_await eng::NextFrame{};
    if (CutsceneData::Cut* c = currentCut()) {
        if (isPrintDebug) {
            eng::Log::Info("Cut: " + std::to_string(cut));
            eng::Log::Info("Cut Note: " + c->cutNotes);
        }
        ActAll(*c);
    }
    co_await eng::NextFrame{};
    // currentCut is asked again on each pass instead of keeping a pointer across the suspension.
    // The test comes before the countdown: an actingTimer of 1 at 0.25 s a frame is lowered four
    // times and the fifth pass leaves the loop, provided bubbles and walks are done too.
    while (CutsceneData::Cut* c = currentCut()) {
        const float dt = eng::Time::Get().deltaTime;
        TickClock(dt);
        if (c->IsAllActorDoneActing()) break;
        c->DecreaseAllActorActingTimer(dt);
        co_await eng::NextFrame{};
    }
    // The pause after the acting: 0.5 s at 0.2 s a frame goes to 0.3, 0.1 and -0.1, and so ends
    // after three frames.
    float hanging = currentCut() ? currentCut()->hangingTimer : 0;
    while (hanging > 0) {
        co_await eng::NextFrame{};
        const float dt = eng::Time::Get().deltaTime;
        TickClock(dt);
        hanging -= dt;
    }
    // NextCut leads to RunCut or StopCutscene, and both would stop cutRoutine, which is this very
    // coroutine; the flag prevents that while the call lasts.
    isInCutRoutine = true;
    NextCut();
    isInCutRoutine = false;
    isScreenFadeInNow = true;
}

void Cutscene::ActAll(CutsceneData::Cut& c) {
    for (CutsceneData::Cut::Actor& a : c.actors) a.Act(isPrintDebug);
    if (c.cameraLerpTo) {
        if (c.isTracking)
            onCameraTrack.Invoke(c.cameraLerpTo.get(), c.cameraOffset, c.cameraLerpTimer, 0);
        else
            onCameraLerp.Invoke(c.cameraLerpTo.get(), c.cameraOffset, c.cameraLerpTimer, c.cameraDelayTimer);
    }
    if (c.cameraZoom != 0) onCameraZoom.Invoke(c.cameraZoom, c.zoomLerpTimer);
    if (c.cameraShakeTimer > 0)
        Camera_Shake::Shake(world(), c.cameraShakeTimer, c.cameraShakePower, c.cameraShakeType, c.cameraDelayTimer);
}

void Cutscene::StopCutscene() {
    if (isPrintDebug) eng::Log::Info("Cutscene >> OnEndCutscene");
    isScreenFadeInNow = true;
    if (!isInCutRoutine) StopRoutine(cutRoutine);
    for (const eng::Ref<eng::Entity>& o : objsCutsceneRelated) {
        if (!o) continue;
        for (Fog_Of_War_Temporary_Revealer_Container* fog :
             o->GetComponentsInChildren<Fog_Of_War_Temporary_Revealer_Container>(true))
            fog->TurnOff();
    }
    isUsing = false;
    Debugger::HoldSpeed(false);
    SetActiveObjectsToTurnOff(true);
    SetActiveAll(objsCutsceneRelated, false);
    SetActiveAll(objsCutsceneRelatedTurnOffWhenDone, false);
    SetActiveAll(objsCutsceneRelatedOnlyDevelopment, false);
    for (const eng::Ref<eng::Entity>& o : objsDestroyWhenDone)
        if (o) world().Destroy(*o);
    objsDestroyWhenDone.clear();
    onEndCutscene.Invoke();
    // Comes after the event, so on a first run the listeners still see a save without this index
    // in cutSceneWatched.
    GiveFirstTimeGifts();
}

// The first end of a cutscene marks it watched; the intro's first end also leaves two food on
// the floor (one meat, one tomato) unless those piles already hold something.
void Cutscene::GiveFirstTimeGifts() {
    Save* save = HeldSave();
    if (!save || std::find(save->cutSceneWatched.begin(), save->cutSceneWatched.end(), cutsceneIndex) !=
                     save->cutSceneWatched.end())
        return;
    Save_Data* world = save->GetWorldData(-1);
    if (cutsceneIndex == kIntroIndex && world) {
        // The stored food and the pile's count rise together. With meat at 3 and tomato at 0, only
        // tomato changes, to 1, and one food is stored.
        for (int* pile : {&world->save_Piles.meat, &world->save_Piles.tomato}) {
            if (*pile > 0) continue;
            world->inventory.StoreResources(1, Currency_Type::Food);
            ++*pile;
        }
    }
    // Also reached without world data and for cutscenes other than the intro; a skipped cutscene
    // counts as watched too.
    save->cutSceneWatched.push_back(cutsceneIndex);
}

void Cutscene::OnSkipButtonTap() {
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(entity(), kSkipBlockSeconds);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayButtonTap();
    StopCutscene();
}

void Cutscene::SetActiveObjectsToTurnOff(bool isActive) { SetActiveAll(objsToTurnOff, isActive); }

}  // namespace game
