#pragma once
// The HUD of the play scene, built in code under a screen canvas: the currency bar in the upper
// menu bar, the lower bar of feature buttons, the coin-fly effects, the objective banner, the
// panel layer, the toast, the tap blocker's overlay, the screen fade and the target indicator.
#include "engine/scene/entity.h"
#include "game/foundation/design_items.h"

namespace game {

struct Game_Session;

inline constexpr const char* kTargetIndicatorTemplate = "Target_Indicator";
inline constexpr const char* kSnapshotItemTemplate = "Snapshot_Item";

// Builds the HUD as the last children of canvas (an entity with an eng::Canvas) and returns its
// root. Reads the currencies' design items through the holder when there is one, and loads the
// game's atlas when its sprites are not loaded yet.
eng::Entity& BuildHud(eng::Entity& canvas);

namespace hud {
// The design item of a HUD currency (from the holder's database, else the atlas icon).
Resources_Data CurrencyData(Currency_Type c);
// The currency bar with its counters and fly markers, under the upper bar.
eng::Entity& BuildCurrencyBar(eng::Entity& upperBar);
// One coin-fly effect per HUD currency and one for collectables, under the fly layer.
void BuildCoinFlyEffects(eng::Entity& flyLayer);
// The toast (Not_Enough_Cost) with its one line, hidden until something is shown.
void BuildToast(eng::Entity& root);
// The request panel (Request_Panel) with its five sub-panels, hidden until a request opens.
void BuildRequestPanel(eng::Entity& panels);
// The bed-upgrade panel (House_Healing_Upgrade_Panel), hidden until a house's bubble is tapped.
void BuildHouseHealingUpgradePanel(eng::Entity& panels);
// The daily announcement (Dailyman_Panel) with its stage, hidden until a feature is ready.
void BuildDailymanPanel(eng::Entity& panels);
// The away income's panel (Passive_Income_Panel), hidden until the King's pile is tapped.
void BuildPassiveIncomePanel(eng::Entity& panels);
// The reviewer's question (ReviewManPanel), hidden until his bubble is tapped.
void BuildReviewManPanel(eng::Entity& panels);
// The advice, healer and speed wise men's panels.
void BuildWisemanPanels(eng::Entity& panels);
// The timed speed multipliers' badge under the upper bar and their Speed under root.
void BuildSpeedBadge(eng::Entity& root, eng::Entity& upperBar);
// The shop (IAP_Panel) with its offers bound to the design data, hidden until the shop button.
void BuildShopPanel(eng::Entity& panels);
// The shop button's parts: its tap (IAP_UI), the rule that shows it and its badge.
void DressShopButton(eng::Entity& button);
// The speed boost's switch (IAP_Speed_Toggle) under the upper bar, hidden until the boost is taken.
void BuildSpeedToggle(eng::Entity& upperBar);
// The starter pack (IAP_Starter_Pack_Panel) and the merchant (Merchant_Panel), hidden until
// their visitor's bubble is tapped.
void BuildStarterPackPanel(eng::Entity& panels);
void BuildMerchantPanel(eng::Entity& panels);
// The world-travel panel (Portal_Panel) with its mini-map and unlock pages, hidden until opened.
void BuildPortalPanel(eng::Entity& panels);
// The question before an explorer is sent to a portal (Portal_Entrance_Panel), hidden until asked.
void BuildPortalEntrancePanel(eng::Entity& panels);
// The world button's parts: its tap (Portal_UI), its badge and the rule that shows it.
void DressWorldButton(eng::Entity& button);
// The developer panel (Debugger_Panel) as the last child of canvas, folded; it imports into the
// session's design data.
eng::Entity& BuildDebugPanel(eng::Entity& canvas, Game_Session& session);
// The save-snapshot panel (Snapshot_Panel) with its row template, hidden until the debug
// panel's snapshot button opens it; only where the debug panel is.
void BuildSnapshotPanel(eng::Entity& panels);
}  // namespace hud

}  // namespace game
