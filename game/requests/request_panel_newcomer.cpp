// Hiring newcomers: the offer a visitors' bubble opens, the choice between two candidates, the
// hire through the King (paid in food), the explorer's hire, and the decline that keeps them near
// the King.
#include <algorithm>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/tutorial_state.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/message_bubble.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/auto_order.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_view.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_explorer.h"

namespace game {

Request_Panel::OnNewWorkerTap Request_Panel::onNewWorkerTapEvent;

namespace {

using panel_view::SetActive;

void ShowButton(const eng::Ref<eng::Button>& button, bool active) {
    if (button) button->entity().SetActive(active);
}

}  // namespace

void Request_Panel::Wandering_Worker_Bubble_onNewWorkerTapEvent(bool isAutoOrder, const Deck_Step& offered,
                                                                 const std::vector<eng::Ref<Worker>>& visitors) {
    isFromAutoOrder = isAutoOrder;
    request = Request{};
    quote = Request_Quote{};
    request.step = offered;
    request.farmTier = 0;
    workers = visitors;
    worker_Group_Hover = nullptr;
    worker_Group_Ads = nullptr;
    isMuseum = isDungeon = isPortal = false;
    ParseNewWorkerData();
    if (allWanderingWorker.empty()) return;  // no candidate of the class this world wants yet
    if (!IsAutomatic()) {
        if (!request.step.isPanelSkip) ShowPanel(1);  // "key" 0
        ShowNewWorkerPanel();
        return;
    }
    // The choice comes first, so that the decision names the class it is about.
    const int last = static_cast<int>(allWanderingWorker.size()) - 1;
    selectNewWorkerIndex = last > 0 ? random->Range(0, last + 1) : 0;
    lastRequest_workerType = NameOf(allWanderingWorker[static_cast<std::size_t>(selectNewWorkerIndex)]->worker_Group_Type);
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    if (!Auto_Order::Accepts(request, quote, holder ? holder->m_StaminaList() : nullptr)) {
        DeclineOfferOnce();
        return;
    }
    OnNewWorkerYesBtnTap();
}

// An offer the village cannot pay stays near the King until it can; its decline is told once.
void Request_Panel::DeclineOfferOnce() {
    const bool told = std::all_of(workers.begin(), workers.end(),
                                  [](const eng::Ref<Worker>& w) { return !w || w->isOfferDeclined; });
    if (told) HideWithKey(kKeyDeclined);
    else DeclineSteps(true);
    for (const eng::Ref<Worker>& w : workers)
        if (w) w->isOfferDeclined = true;
    if (King* king = King::Of(world())) king->RejectWanderingWorker(nullptr, workers, {.isNotWalkOut = true});
}

// The first world steers its first hires: a hunter first, then a harvester, when they are there.
std::vector<eng::Ref<Worker>> Request_Panel::NewcomerCandidates(const Deck_Step& offered,
                                                                const std::vector<eng::Ref<Worker>>& visitors) {
    if (offered.deck_Action == Deck_Data::Deck_Action::Explore) return visitors;
    King* king = King::Of(world());
    if (!king) return {};
    std::vector<eng::Ref<Worker>> all;
    for (const eng::Ref<Worker>& w : king->newcomerWorkers)
        if (w) all.push_back(w);
    const Save* save = m_Save();
    const Save_Data* world = WorldData();
    if (!save || save->currentWorld != 0 || !world) return all;
    const int count = world->save_Workers.GetHireCount(false);
    const Worker_Group_Type wanted = count == 0   ? Worker_Group_Type::Hunter
                                     : count == 1 ? Worker_Group_Type::Harvester
                                                  : Worker_Group_Type::Null;
    if (wanted == Worker_Group_Type::Null) return all;
    auto first = std::find_if(all.begin(), all.end(),
                              [wanted](const eng::Ref<Worker>& w) { return w->worker_Group_Type == wanted; });
    // A restart brings back whoever walked in, not the steered pair: offer him rather than nothing.
    if (first == all.end()) return all;
    return {*first};
}

Worker_Group_Type Request_Panel::OfferedClass(const Deck_Step& offered, const std::vector<eng::Ref<Worker>>& visitors) {
    const std::vector<eng::Ref<Worker>> candidates = NewcomerCandidates(offered, visitors);
    return candidates.empty() || !candidates.front() ? Worker_Group_Type::Null : candidates.front()->worker_Group_Type;
}

void Request_Panel::ParseNewWorkerData() {
    allWanderingWorker = NewcomerCandidates(request.step, workers);
    // The sub-panel offers two at most.
    if (allWanderingWorker.size() > 2) allWanderingWorker.resize(2);
    lastRequest_workerType =
        NameOf(allWanderingWorker.empty() ? Worker_Group_Type::Null : allWanderingWorker.front()->worker_Group_Type);
    lastRequest_requestContents = "hire";
    OnCopyWorkersFromStep();
    OnCopyWorkerCountFromStep();
    OnSetCost(false);
    CheckCost();
    const bool two = allWanderingWorker.size() >= 2;
    SetActive(objNewWorker1Worker, !two);
    SetActive(objNewWorker2Worker, two);
    SetActive(rightSide, two);
    ShowButton(btnRightWorker, two);
    if (two)
        OnDeselectWorkerBtnTap();
    else
        OnSelectWorker1BtnTap();
    if (imgNewWorkerClass.size() > 4 && imgNewWorkerClass[4])
        imgNewWorkerClass[4]->color = eng::Color::White();
}

void Request_Panel::OnSelectWorker1BtnTap() {
    OnSelectWorker(0);
}

void Request_Panel::OnSelectWorker2BtnTap() {
    OnSelectWorker(1);
}

void Request_Panel::OnSelectWorker(int index) {
    if (index >= static_cast<int>(allWanderingWorker.size())) return;
    SetActive(objPleaseSelectTutorial, false);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayButtonTap();
    if (newWorkerNoButton) newWorkerNoButton->anchoredPosition.x = newWorkerNoButtonXPos;
    SetActive(newWorkerYesButton, true);
    const Worker* chosen = allWanderingWorker[static_cast<std::size_t>(index)].get();
    const bool two = allWanderingWorker.size() >= 2;
    SetActive(leftSideShadow, two || index == 0);
    SetActive(rightSideShadow, two || index == 1);
    if (two && chosen) {
        const bool left = index == 0;
        // A second tap on the chosen card does not pop its bubble again.
        if (selectNewWorkerIndex != index)
            SetSelectBubble(left ? leftSideSelectBubbleAnim : rightSideSelectBubbleAnim, true);
        SetSelectBubble(left ? rightSideSelectBubbleAnim : leftSideSelectBubbleAnim, false);
        const Save_Data* world = WorldData();
        onChooseWorker.Invoke(std::string(NameOf(allWanderingWorker[0]->worker_Group_Type)),
                              std::string(NameOf(allWanderingWorker[1]->worker_Group_Type)),
                              std::string(NameOf(chosen->worker_Group_Type)),
                              world ? world->save_Workers.GetWorkerCount() : 0);
    }
    ShowChosenSide(index);
    selectNewWorkerIndex = index;
    if (chosen) lastRequest_workerType = NameOf(chosen->worker_Group_Type);
    SetActive(objPleaseSelect, false);
    if (txtNewWorkerDescription && chosen)
        txtNewWorkerDescription->text = ClassTitle(chosen->worker_Group_Type);
    if (Tutorial_State::tutorialProgress.get() == 2) {
        SetActive(objTutorialNewWorkerHint, false);
        SetActive(objTutorialNewWorkerHint2, true);
    }
}

void Request_Panel::OnDeselectWorkerBtnTap() {
    const bool two = allWanderingWorker.size() >= 2;
    SetSelectBubble(leftSideSelectBubbleAnim, false);
    SetSelectBubble(rightSideSelectBubbleAnim, false);
    SetActive(leftSideShadow, true);
    SetActive(rightSideShadow, two);
    // With two to choose from, Decline stands alone in the middle until one is chosen.
    if (newWorkerNoButton) newWorkerNoButton->anchoredPosition.x = two ? 0 : newWorkerNoButtonXPos;
    SetActive(newWorkerYesButton, !two);
    if (two) {
        if (Save* save = m_Save(); save && !save->isTwoNewWorkerTutorialSeen) {
            save->isTwoNewWorkerTutorialSeen = true;
            SetActive(objPleaseSelectTutorial, true);
        }
    }
    ShowNothingChosen();
    selectNewWorkerIndex = -1;
    SetActive(objPleaseSelect, true);
}

void Request_Panel::OnNewWorkerYesBtnTap() {
    if (selectNewWorkerIndex < 0 || selectNewWorkerIndex >= static_cast<int>(allWanderingWorker.size())) return;
    Worker* chosen = allWanderingWorker[static_cast<std::size_t>(selectNewWorkerIndex)].get();
    King* king = King::Of(world());
    if (!chosen || !king) return;
    lastRequest_workerType = NameOf(chosen->worker_Group_Type);
    // The explorer takes no place in the village (his bubble is never roomless), so a full
    // village still hires him.
    if (chosen->IsExplorerInUse()) {
        HireExplorer(*chosen);
        return;
    }
    // A village at capacity refuses the hire before anything is paid: the newcomers stay and ask again.
    if (king->IsHireRefused()) {
        DeclineSteps(true);
        king->RejectWanderingWorker(nullptr, workers, {.isNotWalkOut = true});
        return;
    }
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayNewWorkerAccept();
    PayCost();
    const Worker_Group_Type type = chosen->worker_Group_Type;
    std::vector<eng::Ref<Worker>> others;
    for (const eng::Ref<Worker>& w : allWanderingWorker)
        if (w && w.get() != chosen) others.push_back(w);
    Worker* hired =
        king->AddWorker(type, chosen->transform().position(), nullptr, {.isShowTick = true}, chosen);
    if (hired)
        if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world())) camera->FollowAcceptedRequest(&hired->entity());
    CountAccept();
    // The first tutorial brings a new world's next newcomer when it ends; with no tutorial running
    // the hire itself does, or a first world would wait for ever after its first hire.
    if (!Tutorial_State::IsFirstTutorialRunning()) king->Cutscene_onEndCutscene();
    // The candidate not chosen always walks away: one left standing as a newcomer would hold
    // back every later offer. Only a village of two or more remembers the choice.
    Save_Data* world = WorldData();
    const bool remember = world && world->save_Workers.GetWorkerCount() >= 2;
    if (remember) world->lastChooseType = type;
    for (const eng::Ref<Worker>& other : others) {
        if (!other) continue;
        if (remember) world->lastNotChooseType = other->worker_Group_Type;
        king->RejectWanderingWorker(nullptr, other.get());
        if (Emoji_Bubble* mood = other->m_EmojiBubble()) mood->SetEmojiBubble(true, Emoji_Bubble::EmojiType::Sad, 2);
    }
}

// The explorer visitor joins the world's explorers, not a group: hired, counted and recorded, it
// walks to a visitor slot near the King.
void Request_Panel::HireExplorer(Worker& explorer) {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayNewWorkerAccept();
    King* king = King::Of(world());
    Worker_Command* command = explorer.m_ObjectCommand();
    if (command && king && king->king_Wandering_Worker_Positions && command->m_TargetToMove())
        king->king_Wandering_Worker_Positions->ReturnActionPosition(command->m_TargetToMove());
    PayCost();
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world())) camera->FollowAcceptedRequest(&explorer.entity());
    Save* save = m_Save();
    Save_Data* world = WorldData();
    if (save) {
        save->explorerTutorial = 2;
        ++save->explorerCount;
    }
    if (Worker_Explorer* role = explorer.m_WorkerExplorer()) role->isBought = true;
    explorer.isIdleAtNearKing = false;
    if (world) {
        Save_Workers& records = world->explorerWorkers;
        explorer.saveData = records.AddWorker(Worker_Group_Type::Explorer, false,
                                              std::to_string(records.GetWorkerCountWithExtra()), "");
    }
    if (king) king->Worker_Explorer_onExplorerFinishWorking(&explorer);
    onExplorerHired.Invoke();
    ReadyMuseumAfterHire();
    CountAccept();
}

// The museum follows the explorer once its day has come.
void Request_Panel::ReadyMuseumAfterHire() {
    Save* save = m_Save();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Unlock_List* list = holder ? holder->m_UnlockList() : nullptr;
    if (save && list && Unlock_List::IsUnlocked(save->unlockedFeatures, list, Unlock_List::Unlock_Type::explorer))
        Daily_Unlocks::ReadyWhenDue(*save, *list, Unlock_List::Unlock_Type::museum);
}

void Request_Panel::OnNewWorkerNoBtnTap() {
    if (!isFromAutoOrder && Tutorial_State::IsFirstTutorialRunning()) return;
    DeclineSteps(true);
    if (King* king = King::Of(world())) king->RejectWanderingWorker(nullptr, workers, {.isNotWalkOut = true});
}

}  // namespace game
