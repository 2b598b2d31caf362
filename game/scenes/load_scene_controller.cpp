/*
 * Loads the play scene in the background and drives the loading bar from three sources: a timer,
 * the load's own progress and the world controller's loadTime. While the terms are not accepted,
 * the scene is kept from activating until the accept button is tapped. The zone-spawn event ends
 * the timed updates, fills the bar and starts a short hold. After that the static event hands over
 * to the listening overlay and the controller's entity is destroyed.
 */
#include "game/scenes/load_scene_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/links.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/save.h"
#include "game/world/world_controller.h"

namespace game {

Load_Scene_Controller::NoArg Load_Scene_Controller::onDestroyLoadingScreen;

namespace {
std::string RealTimeText() { return std::to_string(eng::Time::Get().realtimeSinceStartup); }
}  // namespace

bool Load_Scene_Controller::IsTermsAccepted() { return eng::Files::Current().Exists(Save::kTermsFile); }

void Load_Scene_Controller::OnCreate() {
    Listen(World_Controller::onZoneSpawnDone, [this] { OnZoneSpawnDone(); });
    world().KeepOnLoad(entity());
}

// Called by the scene builder and again from OnStart; the guard keeps the buttons from being wired
// twice and the counters from being reset.
void Load_Scene_Controller::Init() {
    if (initDone_) return;
    initDone_ = true;
    if (btnPrivacyPolicy) Listen(btnPrivacyPolicy->onClick, [this] { OnPrivacyPolicy(); });
    if (btnTermOfUseOkay) Listen(btnTermOfUseOkay->onClick, [this] { OnTermOfUseOkay(); });
    loadingCount = worldload_time = sceneLoad_time = 0;
    RefreshLoading(0);
    ApplyLook();
}

void Load_Scene_Controller::ApplyLook() {
    // Index into both colour lists: 1 for a portal warp, 0 otherwise, also without a save. A list
    // too short for the index leaves its image's colour as it is.
    const std::size_t look = save && save->isPortalWarp ? 1 : 0;
    if (look < fillBoxColors.size() && imgLoadingFillBox) imgLoadingFillBox->color = fillBoxColors[look];
    if (look < fillAmountColors.size() && imgLoadingFill) imgLoadingFill->color = fillAmountColors[look];
    for (auto& obj : objsVLM)
        if (obj) obj->SetActive(look == 0);
    if (objPortalWarp) objPortalWarp->SetActive(look == 1);
}

void Load_Scene_Controller::OnStart() {
    Init();
    // The load starts before the terms are checked, so it proceeds behind the panel; only
    // activation is held back.
    ao = world().scenes().LoadAsync(kPlaySceneIndex);
    if (!ao) {
        eng::Log::Error("Load_Scene_Controller >> no play scene registered");
        return;
    }
    if (skipTermsGate || IsTermsAccepted()) return;
    ao->allowSceneActivation = false;
    if (objLoadingBar) objLoadingBar->SetActive(false);
    if (objTermOfUse) objTermOfUse->SetActive(true);
    if (termOfUseAnimator) termOfUseAnimator->Play("Show");
}

void Load_Scene_Controller::OnTermOfUseOkay() {
    if (objLoadingBar) objLoadingBar->SetActive(true);
    eng::Files::Current().WriteText(Save::kTermsFile, "1\n");
    if (termOfUseAnimator) termOfUseAnimator->Play("Yes");
    if (termOfUseBackgroundAnimator) termOfUseBackgroundAnimator->Play("Fade Out");
    // The panel goes at once, so the tap is seen to land; the load finishes under the bar.
    if (objTermOfUse) objTermOfUse->SetActive(false);
    eng::Log::Info("<color=yellow>Tap policy: </color>" + RealTimeText());
    CallLater("AllowActivation", kActivationDelay, [this] {
        if (ao) ao->allowSceneActivation = true;
    });
}

void Load_Scene_Controller::OnPrivacyPolicy() {
    // Only a web address leaves the game; anything else in the setting is refused and logged.
    const bool web = privacyPolicyUrl.rfind("https://", 0) == 0 || privacyPolicyUrl.rfind("http://", 0) == 0;
    if (!web) {
        eng::Log::Warning("Load_Scene_Controller >> the privacy-policy address '" + privacyPolicyUrl +
                          "' is no http or https address; not opened");
        ShowToast(kPrivacyPolicyNotOpened);
        return;
    }
    if (!eng::Links::Open(privacyPolicyUrl)) {
        ShowToast(std::string(kPrivacyPolicyNotOpened) + "\n" + privacyPolicyUrl);
        return;
    }
    if (txtPrivacyPolicy) txtPrivacyPolicy->text = kPrivacyPolicyOpened;
}

void Load_Scene_Controller::ShowToast(const std::string& line) {
    if (!txtToast) return;
    txtToast->text = line;
    txtToast->entity().SetActive(true);
    // A pending hide is dropped first: a line shown 2 seconds after another stays until second 5,
    // not second 3.
    CancelCall("HideToast");
    CallLater("HideToast", kToastSeconds, [this] {
        if (txtToast) txtToast->entity().SetActive(false);
    });
}

void Load_Scene_Controller::OnUpdate() {
    // Once ready, the timer must not pull the full bar back.
    if (isReady_) return;
    if (const World_Controller* wc = World_Controller::Of(world()); wc && wc->loadTime > 0)
        worldload_time = wc->loadTime;
    const float dt = eng::Time::Get().deltaTime;
    loadingCount += dt;
    sceneLoad_time += dt * sceneLoadProgress;
    if (loadingCount > 0.5f) {
        loadingCount = 0;
        loadingPoints = (loadingPoints + 1) % 3;
        loadingText = ".." + std::string(static_cast<std::size_t>(loadingPoints), '.');
    }
    sceneLoad_time = std::min(sceneLoad_time, 4 * sceneLoadProgress);
    const int c = std::clamp(static_cast<int>(std::ceil(sceneLoad_time)), 0, 90);
    // The timed part moves in steps of 30 and so contributes 0, 16.7, 33.3 and 50 points. It keeps
    // up with the play scene's own load (a quick resume gets there before the timer), and the
    // world's share shows every frame as the zones spawn, so the bar follows the load's stages.
    const int staged = ao ? static_cast<int>(std::min(ao->progress, 1.0f) * 90 + 1e-3f) : 0;
    // Integer division rounds down to 0, 30, 60 or 90: with the timer at 40 and a load progress of
    // 0.7, staged is 63 and the step 60. The 1e-3 above keeps a product like 29.9999 from being
    // cut to 29, a whole step lower.
    const int step = std::max(c, staged) / 30 * 30;
    // At the default sceneLoadProgress of 45, a step of 60 gives 50 * 60 / 90 = 33.3 points; with
    // a worldload_time of 20 the fill is 0.533.
    RefreshLoading((worldload_time + (sceneLoadProgress / 0.9f) * (step / (2 * sceneLoadProgress))) / 100);
}

void Load_Scene_Controller::RefreshLoading(float fillAmount) {
    if (imgLoadingFill) imgLoadingFill->SetFillAmount(fillAmount);
    const float shown = imgLoadingFill ? imgLoadingFill->fillAmount() : std::clamp(fillAmount, 0.0f, 1.0f);
    if (txtLoadingPercent) txtLoadingPercent->text = std::to_string(static_cast<int>(shown * 100)) + "%";
    if (!txtLoadingText) return;
    // Taken from the unclamped argument. The ready text needs exactly 100, which the
    // RefreshLoading(1) in OnZoneSpawnDone gives.
    const float points = fillAmount * 100;
    if (points < 45) txtLoadingText->text = "Loading World" + loadingText;
    else if (points == 100) txtLoadingText->text = "Your World is Ready!";
    else txtLoadingText->text = "Creating Resources" + loadingText;
}

void Load_Scene_Controller::OnZoneSpawnDone() {
    if (isReady_) return;
    isReady_ = true;
    RefreshLoading(1);
    eng::Log::Info("<color=yellow>Scene Loaded: </color>" + RealTimeText() + " (Finish)");
    StartRoutine(HoldThenDestroy());
}

eng::Routine Load_Scene_Controller::HoldThenDestroy() {
    // Unscaled time lets the hold run out even at a time scale of zero.
    for (float held = 0; held < kReadyHoldSeconds; held += eng::Time::Get().unscaledDeltaTime) co_await eng::NextFrame{};
    co_await eng::EndOfFrame{};
    // Invoked before the destroy; the overlay blends in a routine of its own, so it does not
    // depend on this entity living on.
    onDestroyLoadingScreen.Invoke();
    world().Destroy(entity());
}

}  // namespace game
