/*
 * Drives the two menu bars by writing an integer key to their animators. Taps, camera drags and
 * feature unlocks lead to ShowMenuBar, which shows the permitted bars and starts one countdown;
 * when that runs out, HideMenuBar slides them away. An opening panel halts the countdown. The show
 * flag, kept in the save, gates both ways: while it is 0 neither showing nor hiding has an effect,
 * until ShowUpperBarForFirstTime sets it.
 */
#include "game/presentation/lower_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/game_database.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/museum_visit_state.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/base_panel.h"
#include "game/foundation/play_scene_controller.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/touch_camera_control.h"
#include "game/presentation/touch_tap.h"

namespace game {

void Lower_Panel::OnCreate() {
    SetInstanceIfNone();
    Listen(Touch_Camera_Control::onDrag, [this](bool isDragging, int panelControl) {
        if (!isDragging) return;
        if (Camera_Follow_Target* follow = Camera_Follow_Target::Of(world())) follow->UnfollowTarget();
        ShowMenuBar(static_cast<PanelControl>(panelControl));
    });
    Listen(Touch_Tap::onAnyTap, [this](eng::Vec3) { ShowMenuBar(PanelControl::Both); });
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { Dailyman_Controller_onUnlock(); });
    Listen(Base_Panel::onShowPanel, [this] {
        Debug("OnPanelOpen");
        // Without this the bars could slide away while a panel is open.
        StopRoutine(onUntouch);
    });
    Listen(Base_Panel::onHidePanel, [this] {
        Debug("OnPanelClose");
        if (!IsAutomaticOrder()) RestartAutoHide();
    });
    Listen(Cinematic_State::onEndCutscene, [this] {
        isUpperBarOpen = false;
        // Before the first collection both bars go to their after-intro state; later the keys keep
        // their values.
        if (ShowFlag() == 0) {
            SetKey(animator, kKeyAfterIntro);
            SetKey(animatorUpper, kKeyAfterIntro);
        }
    });
}

// Returns a reference, so callers can test the flag and set it in place. Without a save it is
// noSave_, which lasts only as long as this component.
int& Lower_Panel::ShowFlag() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    return save ? save->isShowUpperPanelFirstTime : noSave_;
}

void Lower_Panel::SetKey(eng::Ref<eng::Animator>& a, int key) {
    if (a) a->SetInteger(Base_Panel::kKey, key);
}

bool Lower_Panel::MayShow() {
    return !Museum_Visit_State::isUsing.get() && !Play_Scene_Controller::isCameraZoomWorldSwitching.get() && ShowFlag() != 0;
}

void Lower_Panel::ShowMenuBar(PanelControl panelControl) {
    Debug("ShowMenuBar #1");
    if (!MayShow()) return;
    Debug("ShowMenuBar #2");
    const bool lower = panelControl == PanelControl::Both || panelControl == PanelControl::Lower;
    const bool upper = panelControl == PanelControl::Both || panelControl == PanelControl::Upper;
    // The lower bar needs its own permission too: Both with isLowerPanelEnabled false moves just
    // the upper bar.
    if (lower && isLowerPanelEnabled) SetKey(animator, kKeyShown);
    if (upper) SetKey(animatorUpper, kKeyShown);
    isUpperBarOpen = true;
    RestartAutoHide();
}

void Lower_Panel::HideMenuBar(PanelControl panelControl) {
    Debug("HideMenuBar #1");
    // Leaves the key alone; writing 0 here would start the hide animation of bars that have not
    // been shown.
    if (ShowFlag() == 0) return;
    if (panelControl == PanelControl::Both || panelControl == PanelControl::Lower) SetKey(animator, kKeyHidden);
    if (panelControl == PanelControl::Both || panelControl == PanelControl::Upper) SetKey(animatorUpper, kKeyHidden);
    isUpperBarOpen = false;
}

void Lower_Panel::RestartAutoHide() {
    // Drops the previous countdown, so each tap gives the full wait again and an older one cannot
    // hide the bars early.
    StopRoutine(onUntouch);
    onUntouch = StartRoutine(AutoHide());
}

eng::Routine Lower_Panel::AutoHide() {
    Debug("OnUntouch");
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const float wait = h && h->m_GameSettings() ? h->m_GameSettings()->gameSettingData.timeToHideMenu
                                                 : GameSettingData{}.timeToHideMenu;
    co_await eng::WaitSeconds(wait);  // engine time: a rewarded video holds the bars
    HideMenuBar(PanelControl::Both);
}

void Lower_Panel::ShowUpperBarForFirstTime() {
    if (isUpperBarOpen) return;
    // The flag must be set before the call below, since MayShow refuses while it is 0.
    if (ShowFlag() == 0) ShowFlag() = 1;
    ShowMenuBar(PanelControl::Both);
}

bool Lower_Panel::IsFeatureUnlocked(int unlockType) {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Unlock_List* list = h ? h->m_UnlockList() : nullptr;
    const Save* save = h ? h->m_Save() : nullptr;
    const Unlock_List::Data* row = list ? list->GetData(static_cast<Unlock_List::Unlock_Type>(unlockType)) : nullptr;
    // A missing unlock row or save counts as locked.
    if (!row || !save) return false;
    const auto& features = save->unlockedFeatures;
    return std::find(features.begin(), features.end(), row->unlockFeature) != features.end();
}

void Lower_Panel::UpdateWoodPanel() {
    // Once the lower bar is enabled, further unlocks end here.
    if (isLowerPanelEnabled) return;
    EnableLowerPanel(false);
    auto first = std::find_if(objChilds.begin(), objChilds.end(), [](const auto& o) { return o && o->activeSelf(); });
    if (first != objChilds.end()) {
        Debug("UpdateWoodPanel #2");
        // Reached only with an active button, so an empty bar does not appear. Either feature is
        // enough; with both unlocked the body runs twice to the same result.
        for (auto type : {Unlock_List::Unlock_Type::iap, Unlock_List::Unlock_Type::portal})
            if (IsFeatureUnlocked(static_cast<int>(type))) {
                isLowerPanelEnabled = true;
                EnableLowerPanel(true);
                ShowMenuBar(PanelControl::Both);
            }
    }
    if (!isLowerPanelEnabled) ShowMenuBar(PanelControl::Upper);
}

void Lower_Panel::EnableLowerPanel(bool isEnable) {
    for (auto& img : imgsWoodPanel)
        if (img) img->SetEnabled(isEnable);
    if (lowerPanelTallScreenObject) lowerPanelTallScreenObject->SetActive(isEnable);
}

void Lower_Panel::Debug(const std::string& step) const {
    if (isPrintDebug) eng::Log::Info("Lower panel >> " + step);
}

}  // namespace game
