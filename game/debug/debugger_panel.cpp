/*
 * Drives the testers' panel: its widgets change the shared Debugger state, the settings and the
 * save, and its labels show what the game reports. OnCreate subscribes to the game's events, then
 * OnStart hides the pop-ups and wires the widgets. A reset goes from the question to ResetSave,
 * and the save's own reset event then either loads the loading scene or imports the design sheets
 * first. The import answers through its synced or failed event, and isResetImporting tells the
 * failure handler whether a reset started it.
 */
#include "game/debug/debugger_panel.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/design_data.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/tools/sheet_sync.h"
#include "game/tools/sheet_sync_progress_bar.h"
#include "game/units/king_discovery.h"
#include "game/visitors/emergency_fund.h"

namespace game {
namespace {

constexpr const char* kReloadScene = "00_Loading";

}  // namespace

// A build with VILLAGE_DEBUG_CONFIG wants the panel whatever the flag says; in other builds the
// flag decides.
bool Debugger_Panel::IsWanted(bool isDebugFlag) {
#ifdef VILLAGE_DEBUG_CONFIG
    return true;
#else
    return isDebugFlag;
#endif
}

void Debugger_Panel::OnCreate() {
    // The mark is static and outlives the scene that set it, so the panel of the newly loaded
    // scene has to clear it.
    Debugger::isReloadingScene = false;
    Listen(Sheet_Sync::onSynced, [this] { Sheet_Sync_onSynced(); });
    Listen(Sheet_Sync::onSyncFailed, [this](const std::string& why) { Sheet_Sync_onSyncFailed(why); });
    Listen(Save::onResetSave, [this](bool isFromDebug) { Save_onResetSave(isFromDebug); });
    Listen(Save::onLoadSaveSlot, [this] { Save_onLoadSaveSlot(); });
    Listen(Sheet_Sync_Progress_Bar::onSync,
           [this](float fill, const std::string& title) { Sheet_Sync_Progress_Bar_onSync(fill, title); });
    Listen(King_Discovery::onDiscoveryPercentageChanged,
           [this](float p) { King_Discovery_onDiscoveryPercentageChanged(p); });
    Listen(Emergency_Fund::onEmergencyFundState,
           [this](const std::string& state) { Emergency_Fund_onEmergencyFundState(state); });
    // Fog starts switched on with each new panel, which keeps the setting in step with the toggle
    // that OnStart sets to on.
    if (Game_Settings* s = HeldSettings()) s->isUseFogOfWar = true;
}

void Debugger_Panel::OnStart() {
    if (objDebugPanel) objDebugPanel->SetActive(false);
    if (objResetConfirm) objResetConfirm->SetActive(false);
    if (objSyncing) objSyncing->SetActive(false);
    // Set before its handler is attached, so nothing is raised.
    if (toggleFoW) toggleFoW->SetIsOnWithoutNotify(true);
    BindButtons();
    BindCheatButtons();
    BindVisitorButtons();
}

void Debugger_Panel::BindButtons() {
    // A button that is not set is skipped, so the panel works with only some of its buttons in
    // place.
    auto bind = [this](const eng::Ref<eng::Button>& b, void (Debugger_Panel::*handler)()) {
        if (b) Listen(b->onClick, [this, handler] { (this->*handler)(); });
    };
    bind(btnDebugButtons, &Debugger_Panel::OnDebugButtonsTap);
    if (toggleAutoOrder) {
        // The switch starts at the setting, then the panel switches automatic ordering off (heard,
        // when it was on), unless the command line asked for it: the flag wins.
        const Game_Settings* s = HeldSettings();
        toggleAutoOrder->SetIsOnWithoutNotify(s && s->gameSettingData.isAutomaticOrder);
        Listen(toggleAutoOrder->onValueChanged, [this](bool on) { OnToggleAutoOrder(on); });
        toggleAutoOrder->SetIsOn(isAutoOrderFlag);
    }
    if (toggleShowDebugButtons) {
        Listen(toggleShowDebugButtons->onValueChanged, [this](bool on) { OnShowDebugButtons(on); });
        toggleShowDebugButtons->SetIsOn(true);
    }
    bind(btnResetTimeScale, &Debugger_Panel::OnResetTimeScale);
    if (sliderTimeScale) {
        Listen(sliderTimeScale->onValueChanged, [this](float v) { OnTimeScaleChange(v); });
        sliderTimeScale->SetValue(1);
    }
    // Written directly as well, so the speed starts at 1 even when there is no slider to raise a
    // change.
    Debugger::realSpeedChange = 1.f;
    RefreshTimeScaleText();
    bind(btnResetSave, &Debugger_Panel::OnResetSaveTap);
    if (toggleFoW) Listen(toggleFoW->onValueChanged, [this](bool on) { OnFoW(on); });
    bind(btnSnapshot, &Debugger_Panel::OnSnapshotButtonTap);
    bind(btnUseOruBalancing, &Debugger_Panel::OnUseOruBalancingTap);
    bind(btnResetConfirmYes, &Debugger_Panel::OnResetConfirm);
    bind(btnResetConfirmNo, &Debugger_Panel::OnResetCancel);
}

void Debugger_Panel::OnDebugButtonsTap() {
    if (objDebugPanel) objDebugPanel->SetActive(!objDebugPanel->activeSelf());
    // The counts are read at the tap, so closing and reopening the panel brings them up to date.
    RefreshProgressionText();
}

void Debugger_Panel::OnShowDebugButtons(bool isOn) {
    // Only the opacity changes; the group's objects stay active and keep their listeners.
    if (canvasGroupDebugButtons) canvasGroupDebugButtons->alpha = isOn ? 1.f : 0.f;
}

// --- game speed ---

void Debugger_Panel::OnTimeScaleChange(float value) {
    // Stored before the event goes out, so a listener that reads the shared speed finds the new
    // value.
    Debugger::realSpeedChange = value;
    RefreshTimeScaleText();
    Debugger::onSpeedChange.Invoke(value);
}

void Debugger_Panel::OnResetTimeScale() {
    // Moving the slider is enough to change the game speed, because its change event runs
    // OnTimeScaleChange.
    if (sliderTimeScale) sliderTimeScale->SetValue(1);
    RefreshTimeScaleText();
}

void Debugger_Panel::RefreshTimeScaleText() {
    if (txtTimeScale && sliderTimeScale) txtTimeScale->text = "x" + eng::FormatFixed(sliderTimeScale->value(), 1) + " Speed";
}

// --- switches ---

void Debugger_Panel::OnFoW(bool isOn) {
    // The setting changes before the event, so listeners that consult it see the new state.
    if (Game_Settings* s = HeldSettings()) s->isUseFogOfWar = isOn;
    Debugger::onFowChange.Invoke(isOn);
}

void Debugger_Panel::OnToggleAutoOrder(bool isOn) {
    CheatToggleAutoOrder(isOn);
    Debugger::onAutoOrder.Invoke(isOn);
}

// --- read-outs ---

void Debugger_Panel::King_Discovery_onDiscoveryPercentageChanged(float percentage) {
    // The value arrives as a fraction: 0.5 becomes "Discovery: 50.00%".
    if (txtDiscovery) txtDiscovery->text = "Discovery: " + eng::FormatFixed(percentage * 100.f, 2) + "%";
}

void Debugger_Panel::Emergency_Fund_onEmergencyFundState(const std::string& currentState) {
    if (txtEmergencyFund) txtEmergencyFund->text = currentState;
}

void Debugger_Panel::RefreshProgressionText() {
    const Save_Data* world = WorldData();
    // Without world data the label keeps its last text.
    if (!txtProgression || !world) return;
    const Build_Order_Inventory& order = world->build_Order_Inventory;
    txtProgression->text = "Current Build order: " + std::to_string(order.GetCurrentBuildOrderIndex()) +
                           "\nHouse: " + std::to_string(order.houseBuiltCount) +
                           "\nFarm: " + std::to_string(order.farmBuiltCount) +
                           "\nDecor: " + std::to_string(order.decorationBuiltCount);
}

// --- design import ---

// The import itself stops the game speed and marks the reload; it gives the speed back when it
// fails, so it must see the speed as it was.
void Debugger_Panel::OnSyncSheets() {
    ShowSyncing(true);
    if (sliderSyncing) sliderSyncing->SetValue(0);
    if (txtSyncing) txtSyncing->text.clear();
    // Takes the same path as a failed import, so a reset that got this far still ends in the
    // loading scene.
    if (!design) return Sheet_Sync_onSyncFailed("Debugger >> OnSyncSheets >> no design data to import into");
    Design_Import::SyncAll(entity(), *design, HeldSave(), importPaths);
}

void Debugger_Panel::ShowSyncing(bool on) {
    // An earlier error may still have its delayed hide pending, which would close the pop-up in
    // the middle of a new import.
    CancelCall(hideSyncError_);
    if (objSyncing) objSyncing->SetActive(on);
}

void Debugger_Panel::Sheet_Sync_Progress_Bar_onSync(float fillAmount, const std::string& title) {
    if (sliderSyncing) sliderSyncing->SetValue(fillAmount);
    if (txtSyncing) txtSyncing->text = title;
}

void Debugger_Panel::Sheet_Sync_onSynced() { LoadLoadingScene(); }

void Debugger_Panel::Sheet_Sync_onSyncFailed(const std::string& why) {
    // A reset already emptied the save and its files: the scene must not play on over it.
    if (isResetImporting) {
        isResetImporting = false;
        return LoadLoadingScene();
    }
    // No reload follows a failed import outside a reset, so the mark comes off and the scene plays
    // on.
    Debugger::isReloadingScene = false;
    ShowSyncError(why);
}

// Fills the pop-up but does not open it: the caller must have shown it, as OnUseOruBalancing does
// through ShowSyncing. The call handle is kept so that the next ShowSyncing can cancel the hide.
void Debugger_Panel::ShowSyncError(const std::string& why) {
    if (txtSyncing) txtSyncing->text = why;
    hideSyncError_ = CallLater(kSyncErrorSeconds, [this] {
        if (objSyncing) objSyncing->SetActive(false);
    });
}

void Debugger_Panel::LoadLoadingScene() { world().scenes().Load(kReloadScene); }

// --- save reset ---

void Debugger_Panel::AskReset(bool isUseOruBalancing) {
    // Both resets share one question, so the choice is kept here until OnResetConfirm reads it.
    isAskedUseOruBalancing = isUseOruBalancing;
    if (txtResetConfirm) txtResetConfirm->text = isUseOruBalancing ? kAskUseOruBalancing : kAskResetSave;
    if (objResetConfirm) objResetConfirm->SetActive(true);
}

void Debugger_Panel::OnResetConfirm() {
    // A yes counts only while a question is asked, and the question closes before the chosen reset
    // starts.
    if (!IsResetAsked()) return;
    objResetConfirm->SetActive(false);
    if (isAskedUseOruBalancing) OnUseOruBalancing();
    else OnResetSave();
}

void Debugger_Panel::OnResetCancel() {
    if (objResetConfirm) objResetConfirm->SetActive(false);
}

void Debugger_Panel::OnResetSave() {
    eng::Log::Info("OnResetSave");
    // Set before the reset because Save_onResetSave reads it: false leads straight to the loading
    // scene, with no import.
    Save::isBalancingChanged = false;
    ResetSave(true);  // every debug reset leaves the second balancing chosen
}

// The save is emptied only once the sheets to import are known to be there.
void Debugger_Panel::OnUseOruBalancing() {
    const std::string missing = Design_Import::MissingSheets(importPaths, Sheet_Sync{}.oruSheet);
    if (!missing.empty()) {
        eng::Log::Error("OnUseOruBalancing >> missing " + missing);
        ShowSyncing(true);
        return ShowSyncError(kBalancingSheetsMissing + missing);
    }
    // The same flag, now true, sends the emptied save through the sheet import before the scene is
    // loaded.
    Save::isBalancingChanged = true;
    ResetSave(true);
}

void Debugger_Panel::ResetSave(bool isUseOruBalancing) {
    // Raised before the save is emptied, so code that reads the mark during the reset already sees
    // the reload coming.
    Debugger::isReloadingScene = true;
    eng::Log::Info("OnResetSave");
    if (Save* save = HeldSave()) save->ResetSaveFromDebugPanel(isUseOruBalancing);
}

void Debugger_Panel::Save_onResetSave(bool isFromDebug) {
    // Resets from elsewhere leave the playing time and the scene alone here.
    if (!isFromDebug) return;
    ForgetPlayingTime();
    if (Save::isBalancingChanged) {
        // Must be set before the import starts: with no design data OnSyncSheets fails before it
        // returns, and the failure handler has to know by then that the save is already empty.
        isResetImporting = true;
        return OnSyncSheets();
    }
    LoadLoadingScene();
}

// The running total and its stored copy go together; a key left behind could be read back by
// Save_onLoadSaveSlot.
void Debugger_Panel::ForgetPlayingTime() {
    Debugger::totalSeconds = 0.f;
    eng::Prefs::Current().DeleteKey(Debugger::kPlayingTimeKey);
}

// --- snapshots ---

void Debugger_Panel::Save_onLoadSaveSlot() {
    LoadLoadingScene();
    eng::Prefs& prefs = eng::Prefs::Current();
    // The counter takes the stored playing time; with no key stored, the running total is kept.
    if (prefs.HasKey(Debugger::kPlayingTimeKey)) Debugger::totalSeconds = prefs.GetFloat(Debugger::kPlayingTimeKey);
}

void Debugger_Panel::OnSnapshotButtonTap() { Debugger::onSnapshotButtonTap.Invoke(); }

}  // namespace game
