#pragma once
// The shop: a scrolling panel of offer items opened from the HUD's shop button. Every opening
// sets all its items up again from the top of the list; every take closes it. It re-checks the
// packs shown by the explorer's and the starter pack's rules when those change, and readies the
// shop feature once the starter pack's offer has run out.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/button.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/presentation/auto_scroll.h"
#include "game/presentation/base_panel.h"
#include "game/visitors/iap_panel_item.h"

namespace game {

class IAP_Panel : public Base_Panel, public eng::WorldInstance<IAP_Panel> {
public:
    static constexpr float kTapBlockSeconds = 1.5f;
    static constexpr float kCloseSeconds = 1.0f;
    static constexpr const char* kFadeIn = "Fade In";
    static constexpr const char* kFadeOut = "Fade Out";

    std::vector<eng::Ref<IAP_Panel_Item>> iapLargeItems;  // the packs are looked up here
    std::vector<eng::Ref<IAP_Panel_Item>> iapSmallItems;  // set up again after a hiring board's take
    eng::Ref<eng::Button> btnClose, btnBackToTop;
    eng::Ref<eng::Animator> animBackground;
    eng::Ref<Auto_Scroll> auto_Scroll;

    IAP_Panel() = default;
    // The view is handed in before the set-up binds its buttons.
    IAP_Panel(Base_Panel::Objects objects, const std::function<void(IAP_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void OnShow();
    void RefreshAllItem();
    void Initialize() { RefreshAllItem(); }
    // Readies the shop feature when its day has come (the starter pack has the same rule).
    static void UnlockIAPDaily();
    void OnClosePanelButtonTap();
    void OnBackToTopButtonTap();

private:
    void World_Controller_onInit();
    void IAP_UI_onIAPButtonTap();
    void IAP_Panel_Item_onIAPWorkerBought();
    void King_Explorer_Worker_Holder_onExplorerSpawn();
    void IAP_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data);
    // The first large item of that uid whose object is inactive, or null.
    IAP_Panel_Item* HiddenLargeItem(const std::string& uid) const;
    bool IsTakenOrTimedOut(const std::string& uid);
};

}  // namespace game
