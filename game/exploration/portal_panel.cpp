/*
 * Runs world travel from the opening of the mini-map to the load of the chosen world. Static
 * events from the world button, a map portal and the rows drive it. A row tap stores the
 * selection, which the unlock page, the purchase and the warp read later. An unlocked row warps
 * directly, while a locked one warps once its token is paid. The warp saves the old world,
 * switches to the new one, saves again and loads the scene, in that order.
 */
#include "game/exploration/portal_panel.h"

#include "engine/scene/world.h"
#include "game/exploration/portal.h"
#include "game/exploration/portal_item.h"
#include "game/exploration/portal_ui.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/portal_inventory.h"
#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/tap_blocker.h"

namespace game {

void Portal_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    isWarping = false;
    Listen(Portal_UI::onWorldButtonTap, [this] { Portal_UI_onWorldButtonTap(); });
    Listen(Portal::onPortalTap, [this] { Portal_UI_onWorldButtonTap(); });
    Listen(Portal_Item::onPortalMinimapTap,
           [this](const Portal_Data& data, bool isLocked) { Portal_Item_onPortalMinimapTap(data, isLocked); });
    Bind(btnMinimapClose, &Portal_Panel::OnMinimapCloseButtonTap);
    Bind(btnUnlock, &Portal_Panel::OnUnlockButtonTap);
    Bind(btnUnlockClose, &Portal_Panel::OnUnlockCloseButtonTap);
}


void Portal_Panel::SetKey(const eng::Ref<eng::Animator>& a, int key) {
    if (a) a->SetInteger(kKey, key);
}

void Portal_Panel::BlockTaps(float seconds) {
    eng::Entity& parent = animator ? animator->entity() : entity();
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world())) blocker->BlockNow(parent, seconds);
}

void Portal_Panel::Toast(const char* text) {
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->ShowToastMessage(text);
}

void Portal_Panel::Portal_UI_onWorldButtonTap() {
    if (animator) SetKey(animator, kKeyShow);
    ShowPanel(0);
    OpenMiniMapPanel();
    if (animBackground) animBackground->Play(kFadeIn);
    // Opening the map is what counts as having seen the worlds, whether or not a row is tapped.
    if (Save* save = HeldSave()) save->portal_Inventory.SeenAll();
    SetKey(animScroll, kKeyShow);
}

void Portal_Panel::OpenMiniMapPanel() {
    if (objMiniMapPanel) objMiniMapPanel->SetActive(true);
    if (objUnlockPanel) objUnlockPanel->SetActive(false);
    RefreshAllMiniMapItem();
}

void Portal_Panel::RefreshAllMiniMapItem() {
    for (const eng::Ref<Portal_Item>& item : portal_Items)
        if (item) item->Refresh();
}

void Portal_Panel::Portal_Item_onPortalMinimapTap(const Portal_Data& portalData, bool isLocked) {
    BlockTaps(kRowTapBlockSeconds);
    // Index 2 goes on, index 3 gets the toast. The return comes before the selection is stored, so
    // a tap on a closed world leaves the earlier selection as it was.
    if (portalData.worldIndex >= kFirstClosedWorld) {
        Toast(kComingSoon);
        return;
    }
    minimapSelected = portalData;
    hasSelection = true;
    const Save* save = HeldSave();
    if (save && portalData.worldIndex == save->currentWorld) {
        Toast(kCurrentWorld);
        return;
    }
    // Both branches work from minimapSelected and not from the arguments, so it has to be stored
    // before them.
    if (isLocked) OpenUnlockPanel();
    else OnWarpButtonTap();
}

// With 1 token and the title Forest the player reads "Use 1 Token to unlock Forest", the amount
// and the name each in a colour of its own.
std::string Portal_Panel::UnlockText(int tokens, const std::string& worldTitle) {
    return "Use <color=#FDA11C>" + std::to_string(tokens) + " Token</color> to unlock <color=#646349>" + worldTitle +
           "</color>";
}

void Portal_Panel::OpenUnlockPanel() {
    if (objMiniMapPanel) objMiniMapPanel->SetActive(false);
    if (objUnlockPanel) objUnlockPanel->SetActive(true);
    RefreshUnlockPanel();
    SetKey(animBuyPanel, kKeyShow);
}

void Portal_Panel::RefreshUnlockPanel() {
    const Offer_Quote quote = QuoteWorldUnlock(minimapSelected.worldIndex, Village::Of(world()));
    if (txtTargetUnlockWorldName) txtTargetUnlockWorldName->text = UnlockText(quote.cost, minimapSelected.title);
    if (objUnlockNotEnough) objUnlockNotEnough->SetActive(!quote.CanExecute());
}

void Portal_Panel::OnUnlockButtonTap() {
    // Quoted anew instead of keeping the page's quote, so the tokens are counted at the tap. When
    // the purchase fails, the page stays open under the toast.
    const Offer_Quote quote = QuoteWorldUnlock(minimapSelected.worldIndex, Village::Of(world()));
    if (!ExecuteWorldUnlock(minimapSelected.worldIndex, quote, Village::Of(world()))) {
        Toast(quote.refusal.c_str());
        return;
    }
    BlockTaps(kTapBlockSeconds);
    OnWarpButtonTap();
}

void Portal_Panel::OnUnlockCloseButtonTap() {
    BlockTaps(kTapBlockSeconds);
    SetKey(animBuyPanel, kKeyHide);
    // OpenMiniMapPanel switches the unlock page off, so it waits half a second for the hide
    // animation started above.
    CallLater("OpenMiniMapPanel", kReopenMiniMapSeconds, [this] { OpenMiniMapPanel(); });
}

void Portal_Panel::OnMinimapCloseButtonTap() {
    BlockTaps(kTapBlockSeconds);
    HidePanel({.isUsingShowReverseToHide = true, .timer = kCloseSeconds});  // plays "Show Reverse"
    if (animBackground) animBackground->Play(kFadeOut);
    SetKey(animScroll, kKeyHide);
}

void Portal_Panel::OnWarpButtonTap() {
    Save* save = HeldSave();
    // Without a chosen row minimapSelected holds just its defaults, which must not be taken for a
    // destination.
    if (!save || !hasSelection) return;
    BlockTaps(kTapBlockSeconds);
    // The world left puts what it keeps outside the save (its fog masks, the loads carried)
    // into its own record before the current world changes.
    Play_Scene_Controller::onSaving.Invoke(world());
    const int destination = minimapSelected.worldIndex;
    save->currentWorld = destination;
    save->isPortalWarp = true;
    // A world entered for the first time has no data yet. It is made before the save below, so
    // that it is part of what is written.
    if (!save->GetWorldData(destination))
        Play_Scene_Controller::CreateWorld(*save, destination, m_ScriptableObjectHolder());
    isWarping = true;
    // Comes after the current world, the warp flag and any new world data are set; saved earlier,
    // the progress would still name the world being left.
    save->SaveGameProgress();
    world().scenes().Load(kLoadingSceneIndex);
}

}  // namespace game
