#include "game/onboarding/tutorial_tap_hint.h"

#include "engine/render/camera.h"
#include "game/onboarding/tutorial.h"
#include "game/requests/request_panel.h"
#include "game/units/beasts/aggressive_beast.h"

namespace game {

void Tutorial_Tap_Hint::OnCreate() {
    Listen(Tutorial::onTapHintRequest, [this](eng::Vec3 pos) { ShowTapHint(pos); });
    Listen(Tutorial::onTapHintHide, [this] { HideTapHint(); });
    Listen(Aggressive_Beast::onShowTapHint,
           [this](eng::Entity& beast, eng::Vec3 offset, bool follow) { ShowTapHint(beast, offset, follow); });
    Listen(Aggressive_Beast::onHideTapHint, [this] { HideTapHint(); });
    // The open panel takes the player's eyes: no finger over the map behind it.
    Listen(Request_Panel::onPanelActive, [this](bool isShown) {
        if (isShown) HideTapHint();
    });
    SetInstanceIfNone();
}

void Tutorial_Tap_Hint::ShowTapHint(eng::Vec3 pos) { ShowTapHint(pos, {}); }

// While the first tutorial waits for a tap, a glide would carry the bubble away from under the
// player's finger: the camera only goes to a hint that is out of view.
bool Tutorial_Tap_Hint::IsGlideWanted(eng::Vec3 pos) {
    const int step = Tutorial::tutorialProgress.get();
    const bool waitsForTap = Tutorial::IsFirstTutorialRunning() &&
                             (step == Tutorial::kWaitNewcomerTap || step == Tutorial::kWaitGroupTap);
    const eng::Camera* camera = eng::Camera::Main();
    if (!waitsForTap || !camera) return true;
    const eng::Vec2 at = camera->SpriteScreenPoint(pos);
    return at.x < 0 || at.y < 0 || at.x > static_cast<float>(camera->pixelWidth()) ||
           at.y > static_cast<float>(camera->pixelHeight());
}

void Tutorial_Tap_Hint::ShowTapHint(eng::Vec3 pos, eng::Vec3 fingerAdditional) {
    if (!IsShown() && IsGlideWanted(pos))
        if (Request_Panel* panel = Request_Panel::Of(world())) panel->OnHintBuilder(pos, 0);
    transform().SetPosition(pos + fingerAdditional);
    if (objMain) objMain->SetActive(true);
    isFollow = false;
}

void Tutorial_Tap_Hint::ShowTapHint(eng::Entity& followed, eng::Vec3 offset, bool follow) {
    ShowTapHint(followed.transform().position() + offset);
    target = &followed;
    targetOffset = offset;
    isFollow = follow;
}

void Tutorial_Tap_Hint::OnUpdate() {
    if (!isFollow) return;
    // A followed target that is gone leaves the finger where it last was.
    if (!target) {
        isFollow = false;
        return;
    }
    transform().SetPosition(target->transform().position() + targetOffset);
}

void Tutorial_Tap_Hint::HideTapHint() {
    if (objMain) objMain->SetActive(false);
    isFollow = false;
}

}  // namespace game
