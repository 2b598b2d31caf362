// Creation, bindings and subscriptions of the request panel, opening a worker group's request,
// parsing it by kind, the sub-panels and the show and hide steps.
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_view.h"

#include <algorithm>
#include <array>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/requests/auto_order.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/groups/worker_group.h"
#include "game/units/worker.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/stamina.h"

namespace game {

// These events are static, so they belong to the class and not to one panel: a listener can
// subscribe before a panel exists and stays subscribed when the panel is replaced.
Request_Panel::NoArg Request_Panel::onExplorerHired;
Request_Panel::OnRequestPanelDecide Request_Panel::onRequestPanelDecline;
Request_Panel::OnRequestBubblePopUp Request_Panel::onRequestBubbleTap;
Request_Panel::OnRewardedRequestAnalytic Request_Panel::onRewardedRequestView;
Request_Panel::OnRewardedRequestAnalytic Request_Panel::onRewardedRequestNo;
Request_Panel::OnRewardedRequestAnalytic Request_Panel::onRewardedRequestYes;
Request_Panel::OnChooseWorker Request_Panel::onChooseWorker;
Request_Panel::OnNotEnoughCost Request_Panel::onNotEnoughCost;
Request_Panel::OnHintArea Request_Panel::onHintArea;
Request_Panel::OnPanelActive Request_Panel::onPanelActive;
Request_Panel::OnThrowResources Request_Panel::onThrowResources;
Request_Panel::OnRequestBlocked Request_Panel::onRequestBlocked;

namespace {

using panel_view::SetActive;

}  // namespace

void Request_Panel::SetUp() {
    Base_Panel::SetUp();
    BindDecision(action, &Request_Panel::OnActionNoBtnTap, &Request_Panel::OnActionYesBtnTap);
    BindDecision(birth, &Request_Panel::OnBirthNoBtnTap, &Request_Panel::OnBirthYesBtnTap);
    BindDecision(healing, &Request_Panel::OnHealingNoBtnTap, &Request_Panel::OnHealingYesBtnTap);
    BindDecision(newWorker, &Request_Panel::OnNewWorkerNoBtnTap, &Request_Panel::OnNewWorkerYesBtnTap);
    BindDecision(explorer, &Request_Panel::OnExplorerNoBtnTap, &Request_Panel::OnExplorerYesBtnTap);
    Bind(btnLeftWorker, &Request_Panel::OnSelectWorker1BtnTap);
    Bind(btnRightWorker, &Request_Panel::OnSelectWorker2BtnTap);
    SetUpExplorer();
    Bind(btnSwitchToHealButton, &Request_Panel::OnSwitchToHealBtnTap);
    Bind(btnOutOfStamina, &Request_Panel::OnOutOfStaminaButtonTap);
    Bind(btnActionRewardedRequest, &Request_Panel::OnActionYesBtnTapRewarded);
    ListenToPointing();

    // The handler takes the request as dealt and may decide it before returning, so whoever raises
    // this event can find the request already accepted or declined afterwards.
    Listen(Worker_Group_Hover::onTapToOrder,
           [this](bool isAutoTap, Worker_Group* g, Worker_Group_Hover* h, const Request& r) {
               Worker_Group_Hover_onTapToOrder(isAutoTap, g, h, r);
           });
    Listen(Worker_Group_Hover::onRequestBubbleTap,
           [this](const std::string& type, const std::string& contents, int, int) {
               Worker_Group_Hover_onRequestBubbleTap(type, contents);
           });
    // The panel also hears its own bubble event and treats it like the hover's, so both sources
    // update the same record of the last request.
    Listen(onRequestBubbleTap, [this](const std::string& type, const std::string& contents, int, int) {
        Worker_Group_Hover_onRequestBubbleTap(type, contents);
    });
    Listen(onNewWorkerTapEvent, [this](bool isAuto, const Deck_Step& s, const std::vector<eng::Ref<Worker>>& ws) {
        Wandering_Worker_Bubble_onNewWorkerTapEvent(isAuto, s, ws);
    });
    Listen(Worker_Group_Ads::onTimeOut, [this](Worker_Group* g) { Worker_Group_Ads_onTimeOut(g); });
    Listen(Tutorial_State::onShowNewWorkerTutorialInPanel,
           [this] { Tutorial_onShowNewWorkerTutorialInPanel(); });
    Listen(Tutorial_State::onShowActionTutorialInPanel,
           [this] { Tutorial_onShowActionTutorialInPanel(); });
    Listen(Tutorial_State::onTutorialDone, [this] { Tutorial_onTutorialDone(); });
    Listen(Deck_Step_Runner::onInitialize, [this](Deck_Step_Runner* r) { Deck_Step_Runner_onInitialize(r); });
    lastWorkerCount = -1;
    SetInstanceIfNone();
}

// No declines; Yes and free Yes accept; the not-enough Yes says what is missing.
void Request_Panel::BindDecision(Sub_Panel& sub, void (Request_Panel::*no)(), void (Request_Panel::*yes)()) {
    Bind(sub.btnNo, no);
    Bind(sub.btnYes, yes);
    Bind(sub.btnYesFree, yes);
    Bind(sub.btnYesNotEnough, &Request_Panel::OnNotEnoughBtnTap);
}

// The subscriptions end with the component (Listen unsubscribes on destruction).
void Request_Panel::TearDown() {
    Base_Panel::TearDown();
}

void Request_Panel::Deck_Step_Runner_onInitialize(Deck_Step_Runner* runner) {
    deck_Step_Runner = runner;
}

// Both conditions are needed: with automatic orders switched on, a bubble the player taps by hand
// still opens the panel for him to decide.
bool Request_Panel::IsAutomatic() {
    return IsAutomaticOrder() && isFromAutoOrder;
}

Save* Request_Panel::m_Save() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return holder ? holder->m_Save() : nullptr;
}

const GameSettingData* Request_Panel::Settings() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    return settings ? &settings->gameSettingData : nullptr;
}

void Request_Panel::SetImages(const Images& images, const Sprite& sprite) {
    auto& library = world().Service<eng::SpriteLibrary>();
    // An empty or unknown name gives a null picture, which is still written to the images;
    // otherwise they would keep the picture of an earlier request.
    eng::SpritePtr found = !sprite.empty() && library.Contains(sprite) ? library.Find(sprite) : nullptr;
    for (const eng::Ref<eng::Image>& image : images)
        if (image) image->sprite = found;
}

Worker_Group* Request_Panel::Group() const {
    return GroupOf(request);
}

// --- opening a worker group's request ---

void Request_Panel::Worker_Group_Hover_onTapToOrder(bool isAutoTap, Worker_Group* group, Worker_Group_Hover* hover,
                                                    const Request& dealt) {
    isFromAutoOrder = isAutoTap;
    // The panel works on its own copy, and its group is replaced by the one named in the event.
    // Group() reads the group back out of this copy, so both assignments must come before any
    // parsing.
    request = dealt;
    request.worker_Group = group;
    worker_Group_Hover = hover;
    worker_Group_Ads = group ? group->entity().GetComponent<Worker_Group_Ads>() : nullptr;
    isMuseum = isDungeon = isPortal = false;
    // Each opening takes a new number. Parsing can open another request inside this call, and
    // comparing the number afterwards is how the outer call learns that the panel's fields now
    // belong to someone else.
    const int opening = ++openings_;
    // An automatic decision runs inside this call, before the bubble's tap event reaches us: its
    // accept or decline must already name this request, not the one before.
    lastRequest_workerType = NameOf(group ? group->worker_Group_Type : Worker_Group_Type::Null);
    lastRequest_requestContents = hover ? hover->GetParam2() : std::string();
    // Marks the group as busy with the panel while its request is parsed and decided. The flag is
    // taken back below when there is nothing to work on, and by the start of the order when the
    // request is accepted.
    if (group) group->isUsingRequestPanel = true;

    if (request.isHealing) {
        ParseHealingData();
    } else if (request.isGaveABirth) {
        ParseBirthData();
    } else {
        ParseData();
        // The stamina step turned the request into a rest request, which opened anew.
        if (opening != openings_) return;
    }
    if (!quote.HasTarget() && request.hint.empty()) {
        // Nothing to work on: the group asks again. A harvesters' stump run whose stumps are all
        // held by other requests has run out for them: their next deal is drawn anew, or they
        // would be dealt the same clearing, and find nothing, every few seconds.
        if (group && request.isCleanUpStump)
            group->harvesterRequestState = Worker_Group::HarvesterRequestState::None;
        if (group) {
            // Cleared before the group is asked to check again, so that the check does not find it
            // still held by the panel.
            group->isUsingRequestPanel = false;
            group->CheckIsReadyToOrder(false, false);
        }
        return;
    }
    // One hint is let through: a request marked kForceNotEnough still opens the panel, or is
    // decided unseen, like a request without a hint.
    if (!request.hint.empty() && request.hint != kForceNotEnough) {
        // Blocked: the panel stays closed; the player is told why and the group asks again.
        onRequestBlocked.Invoke(request);
        OnNotEnoughBtnTap();
        return;
    }
    // An unseen request goes through the same parsing and sub-panel choice as a visible one; only
    // ShowPanel is left out. The decision comes last because it needs the finished quote, and
    // because its handlers may change the panel's state.
    const bool unseen = IsAutomatic() || request.step.isPanelSkip;
    if (!unseen) ShowPanel(1);  // "key" 0
    if (request.isHealing)
        ShowHealingPanel();
    else if (request.isGaveABirth)
        ShowBirthPanel();
    else
        ShowActionPanel();
    if (unseen) DecideUnseen();
}

// Decides in the player's place through the same Yes handlers his taps use, so that accepting has
// one path for each kind of request. Healing and birth are also declined through their No
// handlers, whereas an ordinary request is declined by calling DeclineAction directly.
void Request_Panel::DecideUnseen() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const bool accept = Auto_Order::Accepts(request, quote, holder ? holder->m_StaminaList() : nullptr);
    if (request.isHealing)
        accept ? OnHealingYesBtnTap() : OnHealingNoBtnTap();
    else if (request.isGaveABirth)
        accept ? OnBirthYesBtnTap() : OnBirthNoBtnTap();
    else
        accept ? OnActionYesBtnTap() : DeclineAction(false);
}

// --- parsing by kind ---

void Request_Panel::ParseData() {
    OnCopyWorkersFromGroup();
    OnSetWorkerGroupIcon();
    // ParseStamina may open a rest request in this one's place. If this opening is number 7, the
    // nested one becomes 8, and the mismatch stops the method here; going on would overwrite the
    // quote and texts of the rest request with values for the old one.
    const int opening = openings_;
    ParseStamina(false);
    if (opening != openings_) return;  // now the rest request, parsed by its own opening
    // Taken only after the stamina step has settled which request this is. The icons, amounts and
    // sentence below depend on this quote, so none of them may move above it.
    quote = QuoteRequest(request, Village::Of(world()));
    OnSetTargetIcon();
    OnSetReward();
    // The amounts come first: the sentence quotes them.
    ShowFinishIn();
    ShowCost();
    ShowCover();
    SetTextRequestReward(false);
    SetActive(tube2Step, false);
    SetActive(tube3Step, false);
}

// A heal or rest keeps the hint "Need more house!" unless its quote finds houses.
void Request_Panel::ParseHealingData() {
    // Healing and resting share this sub-panel and differ by a flag on the group. A request
    // without a group counts as healing, so the resting branch below can use Group() without
    // checking it again.
    const bool resting = Group() && Group()->isHealingStamina;
    SetActive(objHealingGroup, !resting);
    SetActive(objRestingGroup, resting);
    if (resting) {
        const std::string line = WorkerCountLine();
        for (const eng::Ref<eng::Text>& t : txtRestingWorkerCount)
            if (t) t->text = line;
        Stamina* stamina = Stamina::Of(*Group());
        // The bar is held between kMinStaminaFill and 1, so an exhausted group still shows a
        // sliver. A group without a Stamina component is drawn with a full bar.
        const float left = std::max(stamina ? stamina->GetStaminaLeftFillAmount() : 1.0f, kMinStaminaFill);
        for (const eng::Ref<eng::Image>& image : imgCurrentStaminaFillAmount)
            if (image) image->SetFillAmount(std::min(left, 1.0f));
        const Worker_Group_Type type = Group()->worker_Group_Type;
        // Every header is set on each opening, so the one from an earlier group goes off. A group
        // of a class outside these six shows none.
        SetActive(objRestingHeaderMiner, type == Worker_Group_Type::Miner);
        SetActive(objRestingHeaderWoodcutter, type == Worker_Group_Type::Woodcutter);
        SetActive(objRestingHeaderHarvester, type == Worker_Group_Type::Harvester);
        SetActive(objRestingHeaderBuilder, type == Worker_Group_Type::Builder);
        SetActive(objRestingHeaderFarmer, type == Worker_Group_Type::Farmer);
        SetActive(objRestingHeaderHunter, type == Worker_Group_Type::Hunter);
    }
    // Healing and resting both come through here, so the quote and its texts are refreshed either
    // way. Unlike ParseData, this sets no target icon and no reward.
    quote = QuoteRequest(request, Village::Of(world()));
    ShowFinishIn();
    ShowCost();
    ShowCover();
    SetTextRequestReward(false);
}

// Builds the coloured head count followed by the class title, and is empty without a group. When
// the database has no entry for the class, the count stands alone with a trailing space.
std::string Request_Panel::WorkerCountLine() {
    if (!Group()) return {};
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    const Worker_Data* data = db ? db->GetWorkerByType(Group()->worker_Group_Type) : nullptr;
    return "<color=#CB7417>" + std::to_string(Group()->WorkerCount()) + "</color> " +
           (data ? data->title : std::string());
}

void Request_Panel::ParseBirthData() {
    quote = QuoteRequest(request, Village::Of(world()));  // a birth is always free
    ShowFinishIn();
    ShowCost();
    ShowCover();
}

void Request_Panel::OnCopyWorkersFromGroup() {
    // All pictures go off first, even when there is no group, so the class shown for an earlier
    // request cannot stay on beside the new one.
    for (const eng::Ref<eng::Entity>& e : objsClassIllustration) SetActive(e, false);
    if (!Group()) return;
    // The position in this array is the index into objsClassIllustration, so the view must hand
    // its pictures over in the same order: Farmer is found at index 1 and lights the second
    // picture. Reordering one side alone would show the wrong class.
    static constexpr std::array<Worker_Group_Type, 6> kIllustrated{
        Worker_Group_Type::Builder, Worker_Group_Type::Farmer, Worker_Group_Type::Harvester,
        Worker_Group_Type::Hunter,  Worker_Group_Type::Miner,  Worker_Group_Type::Woodcutter};
    const auto it = std::find(kIllustrated.begin(), kIllustrated.end(), Group()->worker_Group_Type);
    const auto index = static_cast<std::size_t>(it - kIllustrated.begin());
    // A class outside the array leaves the index at 6, one past its end. The first test stops that
    // case, and the second allows a view with fewer than six pictures.
    if (it != kIllustrated.end() && index < objsClassIllustration.size())
        SetActive(objsClassIllustration[index], true);
}

void Request_Panel::OnSetWorkerGroupIcon() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    const Worker_Data* data =
        db && Group() ? db->GetWorkerByType(Group()->worker_Group_Type) : nullptr;
    SetImages(imgActionClass, data ? data->icon : Sprite());
}

// --- heard events ---

void Request_Panel::Worker_Group_Hover_onRequestBubbleTap(const std::string& workerType,
                                                          const std::string& requestContents) {
    // For a request opened through the tap to order, these fields were already filled there; this
    // event overwrites them with the names the bubble itself reports.
    lastRequest_workerType = workerType;
    lastRequest_requestContents = requestContents;
}

void Request_Panel::Worker_Group_Ads_onTimeOut(Worker_Group* group) {
    // The time-out can come from any group's offer, so the buttons are hidden only if that group
    // is the one on the panel now.
    if (group && Group() == group) SetActiveAllRewardedRequest(false);
}

void Request_Panel::Tutorial_onShowNewWorkerTutorialInPanel() {
    // The tutorial handlers set all three hints each time, so moving from one tutorial step to the
    // next never leaves two of them on together.
    SetActive(objTutorialNewWorkerHint, true);
    SetActive(objTutorialNewWorkerHint2, false);
    SetActive(objTutorialActionHint, false);
}

void Request_Panel::Tutorial_onShowActionTutorialInPanel() {
    SetActive(objTutorialActionHint, true);
    SetActive(objTutorialNewWorkerHint, false);
    SetActive(objTutorialNewWorkerHint2, false);
}

void Request_Panel::Tutorial_onTutorialDone() {
    SetActive(objTutorialNewWorkerHint, false);
    SetActive(objTutorialNewWorkerHint2, false);
    SetActive(objTutorialActionHint, false);
}

void Request_Panel::ToggleTutorialActionHint(bool isOn) {
    if (objTutorialExplorerHint && objTutorialExplorerHint->activeSelf() != isOn)
        objTutorialExplorerHint->SetActive(isOn);
    // Switching the hint off also ends the worker tutorial, but only while that tutorial is on and
    // the saved explorer step is exactly 2. Once the flag is cleared, later calls skip this block,
    // so the finger is not told to hide again.
    if (!isOn && Tutorial_State::isTutorialWorkerOn.get()) {
        Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
        const Save* save = holder ? holder->m_Save() : nullptr;
        if (save && save->explorerTutorial == 2) {
            Tutorial_State::onTapHintHide.Invoke();
            Tutorial_State::isTutorialWorkerOn = false;
        }
    }
    // Runs for both values of isOn, so the newcomer hint goes off even when the action hint is
    // being turned on.
    SetActive(objTutorialNewWorkerHint2, false);
}

// --- sub-panels ---

void Request_Panel::CloseAllPanel() {
    for (Sub_Panel* sub : SubPanels()) SetActive(sub->root, false);
}

// Closing everything first keeps at most one sub-panel open. The Show methods rely on this and
// need not know which one was open before.
void Request_Panel::ShowOnly(const eng::Ref<eng::Entity>& root) {
    CloseAllPanel();
    SetActive(root, true);
}

void Request_Panel::ShowActionPanel() {
    ShowOnly(action.root);
}

void Request_Panel::ShowBirthPanel() {
    ShowOnly(birth.root);
}

void Request_Panel::ShowHealingPanel() {
    ShowOnly(healing.root);
}

void Request_Panel::ShowNewWorkerPanel() {
    ShowOnly(newWorker.root);
}

void Request_Panel::ShowExplorerPanel() {
    ShowOnly(explorer.root);
}

// --- show and hide ---

void Request_Panel::ShowPanel(int sfxType) {
    // Listeners hear that the panel is active before the base class begins to show it. The
    // matching false is sent only when the hide animation completes, so they count the panel as
    // active while it is still closing.
    onPanelActive.Invoke(true);
    Base_Panel::ShowPanel(sfxType);
    // The explorer's first request points at its hire, the first treasure hole's at its answer;
    // the finger on the map goes, the panel's own hint takes its place.
    Worker_Group* group = Group();
    // Newcomers waiting in the workers list go before the group; the group's first worker is asked
    // only when that list is empty. With neither, there is no worker and the explorer hint is not
    // offered.
    const Worker* first = !workers.empty() ? workers.front().get() : group ? group->m_FirstWorkers() : nullptr;
    const bool explorer = first && first->m_WorkerGroupType() == Worker_Group_Type::Explorer;
    if (Tutorial_State::IsTutorialCanShow(explorer, Tutorial_State::TutorialType::Explorer)) {
        SetActive(objTutorialNewWorkerHint2, true);
        Tutorial_State::onTapHintHide.Invoke();
    }
    // The treasure hole hint points at the answer, so it is held back while the explorer's free
    // not-enough button is showing. Without that button in the view, the request counts as
    // affordable.
    const bool notEnough = objExplorerYesNotEnoughFree && objExplorerYesNotEnoughFree->activeSelf();
    if (Tutorial_State::IsTutorialCanShow(request.isTreasureHole && !notEnough, Tutorial_State::TutorialType::TreasureHole)) {
        ToggleTutorialActionHint(true);
        Tutorial_State::onTapHintHide.Invoke();
    }
}

void Request_Panel::HidePanel(Panel_Hide how) {
    // Only the force flag of the caller's options is passed on; the timer is replaced by
    // kHideSeconds, so a delay set by the caller has no effect here.
    Base_Panel::HidePanel({.isForceHide = how.isForceHide, .timer = kHideSeconds});
    ToggleTutorialActionHint(false);
    // A rewarded button still active as the panel hides is reported as a refusal of the offer.
    // This needs the group, so the request must still name it when the panel is hidden.
    if (Group() && btnActionRewardedRequest && btnActionRewardedRequest->entity().activeSelf())
        RaiseRewarded(onRewardedRequestNo);
}

void Request_Panel::OnUpdate() {
    const Worker_Group_Ads* ads = worker_Group_Ads.get();
    // The bar moves only while the panel is shown and the offer is usable with a time limit above
    // zero. An offer without a limit leaves the fill as it was last set.
    if (!ads || !ads->isAdsUsable || ads->adsTimeOut <= 0 || !IsShow()) return;
    for (const eng::Ref<eng::Image>& image : imgRewardedRequestFillAmount)
        if (image) image->SetFillAmount(ads->GetFillAmount());
}

void Request_Panel::OnHidePanelCompleteAnimation() {
    Base_Panel::OnHidePanelCompleteAnimation();
    // Sent after the base class has finished its own hiding, and it closes the pair opened in
    // ShowPanel.
    onPanelActive.Invoke(false);
}

}  // namespace game
