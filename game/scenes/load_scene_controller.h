#pragma once
// The loading scene's controller: loads the play scene in the background, shows the loading bar
// and, on the very first run, holds the play scene back behind the terms-of-use panel. It
// survives the change of scene and removes itself when the world reports its zones spawned.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

struct Save;

class Load_Scene_Controller : public eng::Component {
public:
    using NoArg = eng::StaticEvent<>;
    static NoArg onDestroyLoadingScreen;

    static constexpr int kPlaySceneIndex = 1;
    static constexpr float kActivationDelay = 1;  // engine seconds after the terms are accepted
    // How long the full bar and "Your World is Ready!" stay in sight before the screen goes: the
    // zones spawn within a few frames, too quick for the eye.
    static constexpr float kReadyHoldSeconds = 0.6f;

    bool skipTermsGate = false;  // the run has no player (headless); no marker is written
    std::shared_ptr<const Save> save;  // read for the portal look; none: the normal look
    std::vector<eng::Ref<eng::Entity>> objsVLM;
    eng::Ref<eng::Entity> objPortalWarp;
    eng::Ref<eng::Image> imgLoadingFill;
    eng::Ref<eng::Text> txtLoadingPercent;
    eng::Ref<eng::Text> txtLoadingText;
    float sceneLoadProgress = 45;
    std::string loadingText;
    float loadingCount = 0;
    int loadingPoints = 0;
    float worldload_time = 0;
    float sceneLoad_time = 0;
    std::shared_ptr<eng::SceneLoad> ao;
    eng::Ref<eng::Entity> objLoadingBar;
    eng::Ref<eng::Entity> objTermOfUse;
    eng::Ref<eng::Button> btnPrivacyPolicy, btnTermOfUseOkay;
    eng::Ref<eng::Animator> termOfUseAnimator, termOfUseBackgroundAnimator;
    eng::Ref<eng::Image> imgLoadingFillBox;
    std::vector<eng::Color> fillAmountColors, fillBoxColors;  // 0 normal start, 1 after a portal warp
    // The privacy-policy address, a setting; opened only when it is an http or https address.
    std::string privacyPolicyUrl;
    // The link button's label, which says so once the page has opened, and a line shown on the
    // panel for a while when it could not open.
    eng::Ref<eng::Text> txtPrivacyPolicy;
    eng::Ref<eng::Text> txtToast;
    static constexpr float kToastSeconds = 3;
    static constexpr const char* kPrivacyPolicyOpened = "Opened in your browser";
    static constexpr const char* kPrivacyPolicyNotOpened = "No browser could open the privacy policy";

    // Wires the buttons and sets the look; call once the references are set.
    void Init();
    void RefreshLoading(float fillAmount);
    void OnTermOfUseOkay();
    void OnPrivacyPolicy();
    static bool IsTermsAccepted();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ApplyLook();
    void ShowToast(const std::string& line);
    void OnZoneSpawnDone();
    eng::Routine HoldThenDestroy();
    bool initDone_ = false;
    bool isReady_ = false;  // the world is up: the bar stays full
};

}  // namespace game
