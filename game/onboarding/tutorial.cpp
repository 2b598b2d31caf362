/*
 * Drives the first tutorial as a chain of steps fed by events, and turns feature hints into
 * requests for the finger. Each tap, bubble or accept event tries one Advance, which succeeds only
 * from the step it names, so an event out of turn cannot move the tutorial. Progress lives in the
 * shared tutorial state and in the save's row, which is read back when the cutscene ends. A
 * one-second tick measures hesitation, while feature hints run as delayed routines that look at
 * the save after their wait.
 */
#include "game/onboarding/tutorial.h"

#include "game/foundation/cinematic_state.h"
#include "game/foundation/iap_inventory.h"
#include "game/foundation/museum_visit_state.h"
#include "game/foundation/one_second_coroutine.h"
#include "game/foundation/save.h"
#include "game/requests/request_panel.h"
#include "game/requests/worker_group_hover.h"
#include "game/visitors/wandering_worker_bubble.h"

namespace game {

void Tutorial::OnCreate() {
    using Values = const std::string&;
    Listen(Cinematic_State::onEndCutscene, [this] { Cutscene_onEndCutscene(); });
    Listen(Wandering_Worker_Bubble::onRequestBubbleShow,
           [this](Values, Values, int, int) { Wandering_Worker_Bubble_onRequestBubbleShow(); });
    Listen(Wandering_Worker_Bubble::onRequestBubbleTap,
           [this](Values, Values, int, int) { Wandering_Worker_Bubble_onRequestBubbleTap(); });
    Listen(One_Second_Coroutine::onOneSecondPass, [this] { One_Second_Coroutine_onOneSecondPass(); });
    Listen(Worker_Group_Hover::onRequestBubbleShow,
           [this](Values, Values, int, int) { Worker_Group_Hover_onRequestBubbleShow(); });
    Listen(Worker_Group_Hover::onRequestBubbleTap,
           [this](Values, Values, int, int) { Worker_Group_Hover_onRequestBubbleTap(); });
    Listen(Request_Panel::onRequestPanelAccept,
           [this](Values, Values, int, int) { Request_Panel_onRequestPanelAccept(); });
    Listen(IAP_Inventory::onTimeOut, [this](const Base_Timer_Inventory::Data& d) { IAP_Inventory_onTimeOut(d); });
    Listen(onFeatureHintDue, [this](eng::Vec3 pos, int type) { StartRoutine(VisitorHint(pos, type)); });
    Listen(onMuseumHintDue, [this](const HintPlace& place) { StartRoutine(MuseumHint(place)); });
    Listen(onTreasureHoleHintDue, [this](const HintPlace& place) { StartRoutine(TreasureHoleHint(place)); });
    // Off until the end of the cutscene, when the save tells whether the tutorial was finished.
    SetActiveObjectAfterTutorialIsDone(false);
}

void Tutorial::SetActiveObjectAfterTutorialIsDone(bool isActive) {
    for (const eng::Ref<eng::Entity>& o : objToTurnOnAfterTutorialIsDone)
        if (o) o->SetActive(isActive);
}

// Heard at every start of the play scene (the intro watched or just ended).
void Tutorial::Cutscene_onEndCutscene() {
    // The reset comes before the save is looked up. Without a save, progress stays 0, which
    // matches no step, so neither taps nor ticks have an effect.
    isDone = false;
    SetActiveObjectAfterTutorialIsDone(false);
    tutorialProgress = 0;
    id = kFirstTutorial;
    Save* save = HeldSave();
    if (!save) return;
    const Tutorial_Inventory::Data* row = save->tutorial_Inventory.GetData(kFirstTutorial);
    // A finished tutorial leaves here with progress still 0, so the step handlers stay idle.
    if (row && row->isDone) {
        isDone = true;
        SetActiveObjectAfterTutorialIsDone(true);
        return;
    }
    // A new player gets a row at the first step. It must exist before the next line, which
    // dereferences the row without a check.
    if (!row) save->tutorial_Inventory.UpdateData(kFirstTutorial, kWaitNewcomerTap, false);
    tutorialProgress = save->tutorial_Inventory.GetData(kFirstTutorial)->progress;
    RunTutorial(kFirstTutorial);
}

void Tutorial::RunTutorial(int tutorialId) {
    // The panel is not open after a restart: the bubble has to be tapped again (the row keeps 4
    // until the next step saves).
    if (tutorialId == kFirstTutorial && tutorialProgress == kWaitAccept) tutorialProgress = kWaitGroupTap;
}

bool Tutorial::Advance(int from, int to) {
    // The guard makes repeated events harmless to the step: a second accept finds -1 instead of 4
    // and gets false.
    if (id != kFirstTutorial || tutorialProgress != from) return false;
    tutorialProgress = to;
    // Only the last step marks the row done: going from 4 to -1 saves true, going from 1 to 2
    // saves false. Without a save the step still moves in memory.
    const bool done = to == kFinished;
    if (Save* save = HeldSave()) save->tutorial_Inventory.UpdateData(kFirstTutorial, to, done);
    return true;
}

void Tutorial::Wandering_Worker_Bubble_onRequestBubbleShow() { secondStack = 0; }

void Tutorial::Wandering_Worker_Bubble_onRequestBubbleTap() {
    // Taps at another step end here, so the finger is not hidden and the panel's tutorial is not
    // asked for again.
    if (!Advance(kWaitNewcomerTap, kWaitGroupBubble)) return;
    onTapHintHide.Invoke();
    onShowNewWorkerTutorialInPanel.Invoke();
}

void Tutorial::Worker_Group_Hover_onRequestBubbleShow() {
    // Seconds left from the newcomer step would bring the finger too soon: with 4 still counted,
    // it would come on the first tick of this step.
    if (Advance(kWaitGroupBubble, kWaitGroupTap)) secondStack = 0;
}

void Tutorial::Worker_Group_Hover_onRequestBubbleTap() {
    if (!Advance(kWaitGroupTap, kWaitAccept)) return;
    onTapHintHide.Invoke();
    onShowActionTutorialInPanel.Invoke();
}

void Tutorial::Request_Panel_onRequestPanelAccept() {
    if (!Advance(kWaitAccept, kFinished)) return;
    // The state and the objects are set before the event, so listeners to onTutorialDone find the
    // tutorial already finished.
    isDone = true;
    SetActiveObjectAfterTutorialIsDone(true);
    onTutorialDone.Invoke();
}

// The bubble of the step waited for: a newcomer shown later (after a restart) does not take the
// finger from the group's bubble.
eng::Vec3 Tutorial::HintedBubble() const {
    return tutorialProgress == kWaitNewcomerTap ? lastHintPosition.get() : lastGroupHintPosition.get();
}

void Tutorial::One_Second_Coroutine_onOneSecondPass() {
    // The steps that wait for the group's bubble or for the accept add no idle seconds.
    if (id != kFirstTutorial || (tutorialProgress != kWaitNewcomerTap && tutorialProgress != kWaitGroupTap)) return;
    secondStack += 1;
    // First true on the fifth tick after a reset, then on each later tick until the count is reset
    // or the step changes. The repeats pass on the bubble's latest recorded position.
    if (secondStack >= kIdleSecondsBeforeHint && onTapHintRequest.HasListeners())
        onTapHintRequest.Invoke(HintedBubble() + kHintShift);
}

// --- feature hints ---

void Tutorial::IAP_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data) {
    Save* save = HeldSave();
    // Only the starter pack offer counts, and only while its hint stands at kHintAsked; another
    // offer running out must not take the finger away.
    if (!save || data.uid != kStarterPackOffer || save->iapMerchantTutorial != kHintAsked) return;
    save->iapMerchantTutorial = kHintDone;
    onTapHintHide.Invoke();
}

// The gate stays set when the feature was used meanwhile: no finger, and no other visitor's hint
// until something clears it.
eng::Routine Tutorial::VisitorHint(eng::Vec3 pos, int type) {
    co_await eng::WaitSeconds(kVisitorHintDelay);
    const Save* save = HeldSave();
    // Checked after the wait, not before it, because the feature may have been used during those
    // three seconds.
    if (!save || !IsFeatureHintStillDue(*save, type)) co_return;
    while (Museum_Visit_State::isUsing.get()) co_await eng::NextFrame();
    onTapHintRequest.Invoke(pos);
}

eng::Routine Tutorial::MuseumHint(HintPlace takedownBubble) {
    isTutorialWorkerOn = true;
    co_await eng::WaitSeconds(kPlaceHintDelay);
    Save* save = HeldSave();
    if (!save || save->museumTutorial > 0) co_return;
    // The place is asked for only after the delay, so the finger goes where the bubble is by then.
    // With no place, museumTutorial stays 0 and the hint is not used up.
    const std::optional<eng::Vec3> at = takedownBubble ? takedownBubble() : std::nullopt;
    if (!at) co_return;
    save->museumTutorial = 1;
    onTapHintRequest.Invoke(*at + kMuseumHintShift);
}

eng::Routine Tutorial::TreasureHoleHint(HintPlace firstTreasureHole) {
    isTutorialWorkerOn = true;
    co_await eng::WaitSeconds(kPlaceHintDelay);
    Save* save = HeldSave();
    // A value equal to kExplorerTreasureHint still passes, so this hint can point again; only
    // later progress stops it.
    if (!save || save->explorerTutorial > kExplorerTreasureHint) co_return;
    const std::optional<eng::Vec3> at = firstTreasureHole ? firstTreasureHole() : std::nullopt;
    if (!at) co_return;
    save->explorerTutorial = kExplorerTreasureHint;
    onTapHintRequest.Invoke(*at + kTreasureHoleHintShift);
}

}  // namespace game
