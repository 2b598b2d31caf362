/*
 * Subscribes the shop panel's handlers in SetUp; from there on, events set items up again, open or
 * close the panel, or ready the shop feature. The world's start and the shop button both go
 * through OnShow, which refreshes the items before the panel is shown. Which pack is visible is
 * decided in IAP_Panel_Item::Initialize, so the handlers here only choose the items to run it on,
 * reading taken and timed-out state from the save's iap_Inventory.
 */
#include "game/visitors/iap_panel.h"

#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_blocker.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/visitors/iap_ui.h"
#include "game/world/world_controller.h"

namespace game {

void IAP_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Bind(btnClose, &IAP_Panel::OnClosePanelButtonTap);
    if (btnBackToTop) Listen(btnBackToTop->onClick, [this] { OnBackToTopButtonTap(); });
    Listen(IAP_UI::onIAPButtonTap, [this] { IAP_UI_onIAPButtonTap(); });
    Listen(IAP_Panel_Item::onIAPWorkerBought, [this] { IAP_Panel_Item_onIAPWorkerBought(); });
    Listen(IAP_Panel_Item::onIAPGemBought, [this] { OnClosePanelButtonTap(); });
    Listen(IAP_Panel_Item::onIAPPackBought, [this] { OnClosePanelButtonTap(); });
    Listen(IAP_Panel_Item::onIAPOtherBought, [this](const std::string&) { OnClosePanelButtonTap(); });
    Listen(King_Explorer_Worker_Holder::onExplorerSpawn, [this] { King_Explorer_Worker_Holder_onExplorerSpawn(); });
    Listen(IAP_Inventory::onTimeOut, [this](const Base_Timer_Inventory::Data& d) { IAP_Inventory_onTimeOut(d); });
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
}

void IAP_Panel::World_Controller_onInit() {
    Save* save = HeldSave();
    const Base_Timer_Inventory::Data* starter = save ? save->iap_Inventory.GetData(kStarterPackOffer) : nullptr;
    // Comes before OnShow because SetupPackTimer reads the shop's unlocked state while the items
    // are set up.
    if (starter && starter->isTimeOut) UnlockIAPDaily();
    // Every item set up once, so the limited offers' countdowns exist once the shop is unlocked.
    OnShow();
    HidePanel({.isForceHide = true, .timer = 0, .isNotSendEvent = true});
}

void IAP_Panel::IAP_UI_onIAPButtonTap() {
    if (auto_Scroll) auto_Scroll->ForceToTop();
    OnShow();
}

void IAP_Panel::OnShow() {
    RefreshAllItem();
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, kKeyShow);
    ShowPanel(1);
    if (animBackground) animBackground->Play(kFadeIn);
}

void IAP_Panel::RefreshAllItem() {
    for (const auto* list : {&iapLargeItems, &iapSmallItems})
        for (const eng::Ref<IAP_Panel_Item>& item : *list)
            if (item) item->Initialize();
}

void IAP_Panel::OnClosePanelButtonTap() {
    eng::Animator* a = m_Animator();
    // The tap block of 1.5 seconds outlasts the 1 second close, so taps stay caught until the
    // panel is gone. Purchases end here too, through the listeners in SetUp.
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(a ? a->entity() : entity(), kTapBlockSeconds);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestDecline();
    HidePanel({.isUsingShowReverseToHide = true, .timer = kCloseSeconds});
    if (a) a->Play(kShowReverseState);
    if (animBackground) animBackground->Play(kFadeOut);
}

void IAP_Panel::OnBackToTopButtonTap() {
    if (auto_Scroll) auto_Scroll->AutoScrollToTop();
}

void IAP_Panel::IAP_Panel_Item_onIAPWorkerBought() {
    // A hiring board's price rose with the take.
    for (const eng::Ref<IAP_Panel_Item>& item : iapSmallItems)
        if (item) item->Initialize();
    OnClosePanelButtonTap();
}

IAP_Panel_Item* IAP_Panel::HiddenLargeItem(const std::string& uid) const {
    for (const eng::Ref<IAP_Panel_Item>& item : iapLargeItems) {
        if (!item || item->m_UID() != uid) continue;
        // When obj is set, it is the object Initialize switches, so its state counts instead of
        // the item's own. An active item of the same uid is passed over and the search goes on.
        const eng::Entity& self = item->obj ? *item->obj : item->entity();
        if (!self.activeSelf()) return item.get();
    }
    return nullptr;
}

bool IAP_Panel::IsTakenOrTimedOut(const std::string& uid) {
    Save* save = HeldSave();
    const Base_Timer_Inventory::Data* row = save ? save->iap_Inventory.GetData(uid) : nullptr;
    // An offer without a row counts as neither taken nor timed out, and so does every offer while
    // no save is held.
    return row && (row->isBought || row->isTimeOut);
}

void IAP_Panel::King_Explorer_Worker_Holder_onExplorerSpawn() {
    IAP_Panel_Item* item = HiddenLargeItem("IAP_002");
    // Initialize shows the pack only if the explorer holder already has a worker in its list when
    // this event arrives.
    if (item && !IsTakenOrTimedOut("IAP_002")) item->Initialize();
}

void IAP_Panel::IAP_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data) {
    if (data.uid == kStarterPackOffer) UnlockIAPDaily();
    for (const eng::Ref<IAP_Panel_Item>& item : iapLargeItems) {
        if (!item) continue;
        const std::string& uid = item->m_UID();
        const eng::Entity& self = item->obj ? *item->obj : item->entity();
        // Only the two packs tied to the starter pack matter here, and a visible one needs no
        // second set-up.
        if ((uid != "IAP_003" && uid != "IAP_004") || self.activeSelf()) continue;
        if (IsTakenOrTimedOut(uid)) break;
        item->Initialize();
    }
}

// Static, so the starter pack's panel can call it without finding a shop panel first. Lacking a
// save or an unlock list it does nothing.
void IAP_Panel::UnlockIAPDaily() {
    Scriptable_Object_Holder* h = Scriptable_Object_Holder::Get();
    Save* save = h ? h->m_Save() : nullptr;
    const Unlock_List* list = h ? h->m_UnlockList() : nullptr;
    if (save && list) Daily_Unlocks::ReadyWhenDue(*save, *list, Unlock_List::Unlock_Type::iap);
}

}  // namespace game
