// The feature hints' entry points of Tutorial_State: the save fields and the requests the
// tutorial answers with a finger after its wait.
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/tutorial_state.h"

namespace game {
namespace {

// Gives null both when there is no holder and when the holder has no save, so every caller tests
// the result. The save is looked up afresh on each call rather than kept.
Save* HeldSave() {
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    return holder ? holder->m_Save() : nullptr;
}

}  // namespace

Tutorial_State::OnFeatureHint Tutorial_State::onFeatureHintDue;
Tutorial_State::OnPlaceHint Tutorial_State::onMuseumHintDue;
Tutorial_State::OnPlaceHint Tutorial_State::onTreasureHoleHintDue;

void Tutorial_State::OnTutorialWorker(eng::Vec3 pos, int type) {
    // While one worker hint is on, further requests are dropped, not queued.
    // OnGettingFirstTreasure clears the flag.
    if (isTutorialWorkerOn) return;
    // Set before the event goes out, so a listener that calls back into this method returns at
    // once.
    isTutorialWorkerOn = true;
    onFeatureHintDue.Invoke(pos, type);
}

// Only reads state. A hint stays due until its save field reaches kHintDone.
bool Tutorial_State::IsFeatureHintStillDue(const Save& save, int type) {
    switch (type) {
    case kHintExplorer: return save.explorerTutorial < kHintDone;
    case kHintWiseman: return save.wisemanTutorial < kHintDone;
    case kHintStarterPack: return save.iapMerchantTutorial < kHintDone;
    // This hint has no save field here; the answer follows a live flag instead.
    case kHintDailyman: return Daily_Unlocks::isUsing.get();
    case kHintWisemanHealer: return save.wisemanHealerTutorial < kHintDone;
    case kHintWisemanSpeed: return save.wisemanSpeedTutorial < kHintDone;
    // A type without a case counts as still due.
    default: return true;
    }
}

void Tutorial_State::OnIAPMerchantTutorial(eng::Vec3 tutPos) {
    Save* save = HeldSave();
    if (!save || save->iapMerchantTutorial != 0) return;
    // The hint points 3 units further along z than the given spot: (2, 0, 5) becomes (2, 0, 8).
    OnTutorialWorker(tutPos + eng::Vec3{0, 0, 3}, kHintStarterPack);
    save->iapMerchantTutorial = kHintAsked;
}

void Tutorial_State::OnOpenIAPStarterPanel() {
    Save* save = HeldSave();
    // Tests for done rather than for asked, so opening the panel before any hint was shown also
    // completes it.
    if (!save || save->iapMerchantTutorial == kHintDone) return;
    onTapHintHide.Invoke();
    save->iapMerchantTutorial = kHintDone;
}

void Tutorial_State::OnListenWiseman() {
    Save* save = HeldSave();
    if (!save || save->wisemanTutorial == kHintDone) return;
    onTapHintHide.Invoke();
    save->wisemanTutorial = kHintDone;
}

void Tutorial_State::OnExplorerHired(const HintPlace& takedownBubble) { OnExplorerReadyToBuildMuseum(takedownBubble); }

void Tutorial_State::OnExplorerReadyToBuildMuseum(const HintPlace& takedownBubble) {
    const Save* save = HeldSave();
    // museumTutorial is only read here, so repeated calls raise the event again until the field
    // goes above 0.
    if (save && save->museumTutorial <= 0) onMuseumHintDue.Invoke(takedownBubble);
}

void Tutorial_State::OnMuseumReady(const HintPlace& firstTreasureHole) {
    Save* save = HeldSave();
    // A stage past kExplorerHired is left alone, so a late call cannot pull the explorer's
    // progress back.
    if (!save || save->explorerTutorial > kExplorerHired) return;
    // Must be stored before the next call, which fetches the save again and raises its event only
    // at exactly this stage.
    save->explorerTutorial = kExplorerMuseumReady;
    OnMuseumReadyToCollectArtifact(firstTreasureHole);
}

void Tutorial_State::OnMuseumReadyToCollectArtifact(const HintPlace& firstTreasureHole) {
    const Save* save = HeldSave();
    if (save && save->explorerTutorial == kExplorerMuseumReady) onTreasureHoleHintDue.Invoke(firstTreasureHole);
}

void Tutorial_State::OnGettingFirstTreasure() {
    // Written whatever the stage was before. The two steps below run even without a save, so the
    // finger is hidden and the next worker hint can start.
    if (Save* save = HeldSave()) save->explorerTutorial = kExplorerFirstTreasure;
    onTapHintHide.Invoke();
    isTutorialWorkerOn = false;
}

// More than a query: the TreasureHole case moves the saved stage on, so asking is what uses up
// that hint. The other cases leave the save unchanged.
bool Tutorial_State::IsTutorialCanShow(bool conditionMet, TutorialType tutorialType) {
    Save* save = HeldSave();
    // An unmet condition returns before the switch, so the treasure hole's one showing is not
    // spent.
    if (!conditionMet || !save) return false;
    switch (tutorialType) {
    case TutorialType::Wiseman: return save->wisemanTutorial != kHintDone;
    case TutorialType::Explorer: return save->explorerTutorial < kExplorerHired;
    case TutorialType::TreasureHole:
        if (save->explorerTutorial != kExplorerTreasureHint) return false;
        // Moving the stage on makes the next call fail the test above and return false.
        save->explorerTutorial = kExplorerTreasureHintInPanel;
        return true;
    case TutorialType::None: return false;
    }
    return false;
}

}  // namespace game
