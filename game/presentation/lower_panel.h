#pragma once
// The two menu bars: the upper bar and the lower bar of feature buttons. Both slide in when the
// player touches the map or drags the camera and slide out after an idle time; the lower bar
// joins once the shop or the portal feature is unlocked; nothing slides in before the player
// first collects at the King or from the passive income.
// "key" of both bar animators: 1 shown, 0 hidden, -1 the state after the intro.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/image.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Lower_Panel : public eng::Component, public Holder_Access, public eng::WorldInstance<Lower_Panel> {
public:
    enum class PanelControl { None = 0, Both = 1, Upper = 2, Lower = 3 };
    static constexpr int kKeyShown = 1;
    static constexpr int kKeyHidden = 0;
    static constexpr int kKeyAfterIntro = -1;
    static constexpr const char* kAutoHide = "OnUntouch";

    // Of(world) (eng::WorldInstance): the first one created.

    bool isPrintDebug = false;
    bool isUpperBarOpen = false;
    eng::Ref<eng::Animator> animator;       // the lower bar
    eng::Ref<eng::Animator> animatorUpper;  // the upper bar
    std::vector<eng::Ref<eng::Image>> imgsWoodPanel;
    std::vector<eng::Ref<eng::Entity>> objChilds;  // the lower bar's buttons
    eng::Ref<eng::Entity> lowerPanelTallScreenObject;  // shown with the lower bar on tall screens
    bool isLowerPanelEnabled = false;

    void ShowMenuBar(PanelControl panelControl);
    void HideMenuBar(PanelControl panelControl);
    void ForceHide() { HideMenuBar(PanelControl::Both); }
    void ShowUpperBarForFirstTime();
    void UpdateWoodPanel();
    void EnableLowerPanel(bool isEnable);
    bool isAutoHidePending() const { return onUntouch.IsRunning(); }

    // A feature was unlocked: the shop or the portal may bring the lower bar.
    void Dailyman_Controller_onUnlock() { UpdateWoodPanel(); }

    void OnCreate() override;

private:
    bool MayShow();
    int& ShowFlag();
    void RestartAutoHide();
    void SetKey(eng::Ref<eng::Animator>& a, int key);
    bool IsFeatureUnlocked(int unlockType);
    void Debug(const std::string& step) const;
    eng::Routine AutoHide();

    eng::RoutineHandle onUntouch;
    int noSave_ = 0;  // the flag without a save (tests, tools)
};

}  // namespace game
