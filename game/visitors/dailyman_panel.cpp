/*
 * Stages, opens and closes the announcement of a pending daily feature. A feature becoming ready,
 * the King's speech ending, the intro ending and a tutorial finishing all lead to one staging
 * method, which either shows the stage and slows the game or notes what it has to wait for.
 * isSlowMotion marks an announcement as under way from staging until OK, so a trigger in between
 * is dropped. The feature's name is not kept here: texts and illustration ask the controller for
 * it, so they have to be filled before OK unlocks it.
 */
#include "game/visitors/dailyman_panel.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "game/foundation/cinematic_state.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/tap_blocker.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/dailyman_text_hint.h"

namespace game {

Dailyman_Panel::OnDailymanPanelShow Dailyman_Panel::onDailymanPanelShow;

namespace {

void SetActive(const eng::Ref<eng::Entity>& e, bool on) {
    if (e) e->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (t) t->text = text;
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for a negative value, which
    // a byte above 127 can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string PendingFeature(eng::World& world) {
    Dailyman_Controller* controller = Dailyman_Controller::Of(world);
    return controller ? controller->m_UnlockFeature() : std::string();
}

}  // namespace

void Dailyman_Panel::SetUp() {
    Base_Panel::SetUp();
    SetInstance();
    Listen(Dailyman_Controller::onReadyToUnlock,
           [this](const std::string&) { Dailyman_Controller_onReadyToUnlock(); });
    Listen(Dailyman_Text_Hint::onKingSpeechDone, [this] { Dailyman_Text_Hint_onKingSpeechDone(); });
    Listen(Cinematic_State::onStartCutscene, [this] { WaitForIntro(); });
    Listen(Cinematic_State::onEndCutscene, [this] {
        // Only a cutscene that held an announcement back leads on from here. The flag is cleared
        // before staging is tried again, because staging may set it anew.
        if (!isWaitingForIntro) return;
        isWaitingForIntro = false;
        // The first tutorial starts as the intro ends (it may hear of the end after us).
        if (!FirstTutorialSavedDone()) {
            isWaitingForTutorial = true;
            return;
        }
        Dailyman_Controller_onReadyToUnlock();
    });
    Listen(Tutorial_State::onTutorialDone, [this] {
        if (!isWaitingForTutorial) return;
        isWaitingForTutorial = false;
        Dailyman_Controller_onReadyToUnlock();
    });
    if (btnOkay) Listen(btnOkay->onClick, [this] { OnOkayBtnTap(); });
    if (btnTapToPopPanel) Listen(btnTapToPopPanel->onClick, [this] { OnPopPanel(); });
}

const Unlock_List* Dailyman_Panel::List() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h ? h->m_UnlockList() : nullptr;
}

void Dailyman_Panel::SetStage(int key) {
    if (backgroundAnimator) backgroundAnimator->SetInteger(kKey, key);
}

void Dailyman_Panel::Dailyman_Controller_onReadyToUnlock() {
    // The two waits below return with isSlowMotion still false, so the later retry is not turned
    // away by this test.
    if (isSlowMotion) return;
    if (Cinematic_State::isUsing.get()) {
        isWaitingForIntro = true;
        return;
    }
    // The first tutorial's steps come first: the banner and its slow motion would cover the
    // newcomer's bubble and the finger.
    if (Tutorial_State::IsFirstTutorialRunning()) {
        isWaitingForTutorial = true;
        return;
    }
    // Filled at staging, while the feature is still pending; the tap that opens the panel only
    // shows it.
    UpdateTitle(-1);
    UpdateIllustration(-1);
    if (backgroundAnimator) {
        // Off and then on, so that a background still active from an earlier stage is activated
        // afresh; the characters below get the same treatment.
        backgroundAnimator->entity().SetActive(false);
        backgroundAnimator->entity().SetActive(true);
    }
    SetStage(kStageShow);
    SetActive(objGroupCharacter, false);
    SetActive(objGroupCharacter, true);
    // The announcement takes over from any walking daily visitor's hint.
    Daily_Unlocks::isUsing = false;
    // Raised before isSlowMotion is set, so a listener that asks IsStaged here still gets false.
    // onStaged comes last, when the flag is up and the speed already lowered.
    onDailymanPanelShow.Invoke(PendingFeature(world()));
    isSlowMotion = true;
    Debugger::SetSlowMotion(true);
    onStaged.Invoke();
}

bool Dailyman_Panel::FirstTutorialSavedDone() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    const Tutorial_Inventory::Data* row =
        save ? save->tutorial_Inventory.GetData(Tutorial_State::kFirstTutorial) : nullptr;
    // A save without a row for the first tutorial counts as not finished, so after the intro a new
    // game waits for the tutorial.
    return row && row->isDone;
}

// A day's feature readied as the play scene loads, just before the intro starts: its stage goes
// until the intro is over.
void Dailyman_Panel::WaitForIntro() {
    // An announcement the player has already opened is left as it is.
    if (!isSlowMotion || IsShow()) return;
    // Clearing the flag is what lets the staging method run again at the intro's end; left set, it
    // would return at once.
    isSlowMotion = false;
    Debugger::SetSlowMotion(false);
    if (backgroundAnimator) backgroundAnimator->entity().SetActive(false);
    SetActive(objGroupCharacter, false);
    isWaitingForIntro = true;
}

void Dailyman_Panel::Dailyman_Text_Hint_onKingSpeechDone() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Save* save = h ? h->m_Save() : nullptr;
    // The counts decide whether the chain goes on: with three features ready and two unlocked the
    // next is staged, with three and three nothing follows.
    if (save && save->readyToUnlockedFeatures.size() > save->unlockedFeatures.size())
        Dailyman_Controller_onReadyToUnlock();
}

void Dailyman_Panel::OnOkayBtnTap() {
    if (Tap_Blocker* blocker = Tap_Blocker::Of(world()))
        blocker->BlockNow(animator ? animator->entity() : entity(), kTapBlockSeconds);
    // The flag has to be down before Unlock. Unlocking starts the King's speech, whose end calls
    // the staging method again, and that returns at once while isSlowMotion is true.
    isSlowMotion = false;
    Debugger::SetSlowMotion(false);
    SFX_Controller* sfx = SFX_Controller::Get();
    if (sfx) sfx->PlayRequestAccept();
    if (Dailyman_Controller* controller = Dailyman_Controller::Of(world())) controller->Unlock();
    if (sfx) sfx->PlayKingTap();
    SetActive(objGroupCharacter, false);
    SetStage(kStageClose);
    HidePanel();
    if (animator) m_Animator()->SetInteger(kKey, kKeyClosed);
}

// The caller's force flag is passed on, but its timer is replaced by kHideSeconds whatever it
// holds.
void Dailyman_Panel::HidePanel(Panel_Hide how) {
    Base_Panel::HidePanel({.isForceHide = how.isForceHide, .timer = kHideSeconds});
}

std::string Dailyman_Panel::DayText(int day) {
    return day < 1 ? "0" : std::to_string(day);
}

void Dailyman_Panel::UpdateTitle(int index) {
    const Unlock_List* list = List();
    const Unlock_List::Data* row = nullptr;
    // Index 3, for example, looks up the miner's row. The row stays null when the list is missing,
    // the lookup finds nothing or the index is 10 or more; the title then reads "Day 0".
    if (list && index < 0)
        row = list->GetData(PendingFeature(world()));
    else if (list && index < kIllustrations)
        row = list->GetData(kIllustrationKinds[index]);
    const std::string day = DayText(row ? row->m_UnlockDay() : 0);
    SetText(txtDay, "Day " + day);
    SetText(txtDayCopy, day);
    SetText(txtTitle, row ? row->title : "");
    SetText(txtDesc, row ? row->description : "");
    SetText(txtDesc2, row ? row->description2 : "");
}

void Dailyman_Panel::UpdateIllustration(int index) {
    for (const eng::Ref<eng::Entity>& e : objIllustrations) SetActive(e, false);
    // The view may hand in fewer illustrations than there are kinds; an index past its end shows
    // nothing.
    const auto show = [this](int i) {
        if (i >= 0 && static_cast<std::size_t>(i) < objIllustrations.size())
            SetActive(objIllustrations[i], true);
    };
    if (index < 0) {
        const Unlock_List* list = List();
        const Unlock_List::Data* row = list ? list->GetData(PendingFeature(world())) : nullptr;
        // Lower-cased so that a row named "Miner" matches the kind "miner".
        const std::string name = row ? Lower(row->unlockFeature) : "";
        const auto* kind =
            std::find_if(std::begin(kIllustrationKinds), std::end(kIllustrationKinds),
                         [&](Unlock_List::Unlock_Type t) { return name == Unlock_List::NameOf(t); });
        // The position of the kind is also the position of its picture, so objIllustrations has to
        // keep the order of kIllustrationKinds.
        if (kind != std::end(kIllustrationKinds))
            show(static_cast<int>(kind - std::begin(kIllustrationKinds)));
        return;
    }
    // For 8 and 9 the pictures are already off by now and the texts keep what they held.
    if (index >= kIllustrationsWithText) return;
    show(index);
    UpdateTitle(index);
}

}  // namespace game
