#pragma once
// The developer panel of the play scene: a foldable panel of buttons, toggles, a slider and
// read-outs. It re-imports the design data, resets the save (asking first), sets the base of the
// game speed, switches the fog and automatic ordering, opens the save snapshots and fires the
// cheats. The game-wide statics and the events it raises live on the foundation's Debugger, so
// lower layers hear them. It exists only in a debug build or a run started with --debug
// (IsWanted). Split by concern:
//   debugger_panel.cpp           wiring, speed, switches, read-outs, import and resets
//   debugger_panel_cheats.cpp    workers, floor resources, stumps, unlocks, worlds, away income
//   debugger_panel_routines.cpp  the timed cheats that fell, build and clear over a while
//   debugger_panel_visitors.cpp  visitors brought now, the exploration unlocked, counted hires
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/tools/design_import.h"

namespace game {

struct Design_Data;
class Object_Resources;

class Debugger_Panel : public eng::Component, public Holder_Access {
  public:
    static constexpr float kFullDamage = 9999;     // more than any node's hit points
    static constexpr int kCountedHires = 10;       // the explorer asks for ten workers who are not extras
    static constexpr float kSyncErrorSeconds = 3;  // a failed import's message stays this long
    static constexpr const char* kAskResetSave = "Reset the save?";
    static constexpr const char* kAskUseOruBalancing = "Reset the save and re-import the design data?";
    // Nothing is reset when the second balancing's sheets are not all there.
    static constexpr const char* kBalancingSheetsMissing = "The save was kept: the balancing sheets lack ";

    // A debug build always has the panel; any other build only when started with --debug.
    static bool IsWanted(bool isDebugFlag);

    // --- set by the scene ---
    // Automatic ordering was asked for on the command line: the start leaves it on.
    bool isAutoOrderFlag = false;
    eng::Ref<eng::Entity> objDebugPanel;
    eng::Ref<eng::Button> btnDebugButtons;
    eng::Ref<eng::CanvasGroup> canvasGroupDebugButtons;
    eng::Ref<eng::Toggle> toggleShowDebugButtons;
    eng::Ref<eng::Text> txtDiscovery, txtEmergencyFund, txtProgression;
    eng::Ref<eng::Slider> sliderTimeScale;
    eng::Ref<eng::Text> txtTimeScale;
    eng::Ref<eng::Button> btnResetTimeScale;
    eng::Ref<eng::Toggle> toggleFoW, toggleAutoOrder;
    eng::Ref<eng::Button> btnResetSave, btnUseOruBalancing, btnSnapshot;
    eng::Ref<eng::Button> btnOpenPassiveIncomePanel, btnNextDailymanUnlock, btnUnlockAllWorld;
    eng::Ref<eng::Button> btnSpawnHarvester, btnSpawnMiner, btnSpawnWoodcutter, btnSpawnBuilder,
        btnSpawnFarmer, btnSpawnHunter;
    eng::Ref<eng::Button> btnAdd50FloorResources, btnAddFloorResources, btnDelFloorResources,
        btnCleanStumpAllResources, btnAllTreesRocksFruitsDead, btnBuildAll, btnDestoryResourcesOnBuilding;
    eng::Ref<eng::Button> btnBringWisemanSpeed, btnBringMerchant, btnBringReviewer, btnBringRewardedRequest,
        btnOpenShop, btnUnlockExploration, btnHireCountedWorkers;
    // The step before a reset acts: its question and the two answers.
    eng::Ref<eng::Entity> objResetConfirm;
    eng::Ref<eng::Text> txtResetConfirm;
    eng::Ref<eng::Button> btnResetConfirmYes, btnResetConfirmNo;
    eng::Ref<eng::Entity> objSyncing;
    eng::Ref<eng::Slider> sliderSyncing;
    eng::Ref<eng::Text> txtSyncing;
    // The live design data the import replaces, and where it reads the sheets and writes the assets.
    Design_Data* design = nullptr;
    Design_Import_Paths importPaths;

    void OnCreate() override;
    void OnStart() override;

    // --- handlers of the controls ---
    void OnDebugButtonsTap();
    void OnShowDebugButtons(bool isOn);
    void OnTimeScaleChange(float value);
    void OnResetTimeScale();
    void OnFoW(bool isOn);
    void OnToggleAutoOrder(bool isOn);
    // The two reset buttons ask first; the answer Yes runs the reset asked for.
    void OnResetSaveTap() { AskReset(false); }
    void OnUseOruBalancingTap() { AskReset(true); }
    void OnResetConfirm();
    void OnResetCancel();
    // The resets themselves: the plain one keeps the save's balancing choice, the other one
    // switches to the oru balancing and re-imports the design data before the reload.
    void OnResetSave();
    void OnUseOruBalancing();
    void OnSyncSheets();
    void OnSnapshotButtonTap();
    void RefreshTimeScaleText();

    // --- cheats (debugger_panel_cheats.cpp) ---
    void CheatToggleAutoOrder(bool isOn);
    void CheatAddWorkerNow(Worker_Group_Type type);
    void CheatAddFloorResources(int amount);
    void CheatDelFloorResources();
    void CheatCleanStumpAllResources();
    void OnNextDailymanUnlockButtonTap();
    void OnUnlockAllWorld();
    void OnOpenPassiveIncomePanel();
    // The timed cheats (debugger_panel_routines.cpp); a second start stops the first run.
    void OnAllTreesRocksFruitsDead();
    void OnBuildAll();
    void OnDestoryResourcesOnBuilding();
    // --- visitors (debugger_panel_visitors.cpp); each comes only while none of his kind is here ---
    void CheatBringWisemanSpeed();
    void CheatBringMerchant();
    void CheatBringReviewer();
    // The first request bubble showing (not red, not already rewarded) turns rewarded.
    void CheatBringRewardedRequest();
    void CheatOpenShop();
    void CheatUnlockExploration();
    void CheatHireCountedWorkers(int count);
    // Whether a reset waits on the confirmation step, and which one.
    bool IsResetAsked() const { return objResetConfirm && objResetConfirm->activeSelf(); }

  private:
    void ResetSave(bool isUseOruBalancing);
    void AskReset(bool isUseOruBalancing);
    void BindButtons();
    void BindCheatButtons();
    void BindVisitorButtons();
    void LoadLoadingScene();
    void ShowSyncing(bool on);
    void ShowSyncError(const std::string& why);
    void Sheet_Sync_onSynced();
    void Sheet_Sync_onSyncFailed(const std::string& why);
    void Sheet_Sync_Progress_Bar_onSync(float fillAmount, const std::string& title);
    void Save_onResetSave(bool isFromDebug);
    void Save_onLoadSaveSlot();
    void King_Discovery_onDiscoveryPercentageChanged(float percentage);
    void Emergency_Fund_onEmergencyFundState(const std::string& currentState);
    void RefreshProgressionText();
    void ForgetPlayingTime();

    eng::Routine CheatAllResourcesDead(bool isFast);
    eng::Routine CheatBuildAll();
    eng::Routine CheatDestoryResourcesOnBuilding();
    // The groups whose nodes leave a stump: the only ones the cutting cheats touch.
    static bool IsCutter(Worker_Group_Type t);
    // The state-change puff at a node and the spread wait of one step.
    static void Puff(Object_Resources& node);
    float StepWait(std::size_t steps);
    void BuildSite(Object_Resources& site, int lastBuildOrderIndex);

    bool isAskedUseOruBalancing = false;
    bool isResetImporting = false;  // the running import was started by a balancing reset
    eng::RoutineHandle cheatAllResourcesDead, cheatBuildAll, cheatDestoryResourcesOnBuilding;
    eng::CallHandle hideSyncError_;
};

}  // namespace game
