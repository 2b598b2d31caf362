#include "game/requests/deck_step_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/stamina_list.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_quote.h"
#include "game/unit_framework/action_positions.h"
#include "game/units/house_queue.h"
#include "game/units/request_orders.h"
#include "game/world/world_controller.h"

namespace game {

Deck_Step_Runner::OnAction Deck_Step_Runner::onAction;
Deck_Step_Runner::OnNeedMoreBeast Deck_Step_Runner::onNeedMoreBeast;
Deck_Step_Runner::OnNewWorker Deck_Step_Runner::onNewWorker;
Deck_Step_Runner::OnNewWorker Deck_Step_Runner::onIAPWorker;
Deck_Step_Runner::OnNewWorker Deck_Step_Runner::onMerchant;
Deck_Step_Runner::OnInitialize Deck_Step_Runner::onInitialize;

void Deck_Step_Runner::OnCreate() {
    SetInstance();
    queries = &plainQueries_.emplace(world());
    Listen(World_Controller::onInit, [this] { Initialize(); });
    // What sends the merchant: his countdown running out.
    Listen(Merchant_Inventory::onTimeOut, [this](const Base_Timer_Inventory::Data& d) { Merchant_Inventory_onTimeOut(d); });
    Listen(Worker_Group::onReadyToOrder,
           [this](Worker_Group* wg, bool isForce) { Worker_Group_onReadyToOrder(wg, isForce); });
    for (auto* accepted : {&Request_Orders::onOrderOnResources, &Request_Orders::onOrderOnBeasts,
                           &Request_Orders::onHealing, &Request_Orders::onGaveABirth})
        Listen(*accepted, [this](const Order& o) { ForgetShownBlock(o.Group()); });
    Listen(Request_Panel::onRequestBlocked, [this](const Request& r) { Request_Panel_onRequestBlocked(r); });
    // A house announced (built), emptied, or its line with room again (a round began or ended).
    Listen(House_Queue::onAddInitialize, [this](House_Queue*) { waitingForBed_.clear(); });
    Listen(House_Queue::onHouseEmpty, [this](House_Queue*) { waitingForBed_.clear(); });
    Listen(House_Queue::onQueueChangeStatic, [this](House_Queue* house) {
        if (house && !house->IsFull()) waitingForBed_.clear();
    });
}

void Deck_Step_Runner::Initialize() {
    instantStep = 1;
    onInitialize.Invoke(this);
    const Game_Database* db = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameDatabase() : nullptr;
    SetupPlayingDeck(db ? db->deck_Data.datas : Deck_Data::Data{});
}

void Deck_Step_Runner::SetupPlayingDeck(const Deck_Data::Data& data) {
    StopRoutine(initialRoutine_);
    initialRoutine_ = StartRoutine(InitialRoutine(data));
}

const Deck_Data::Data::Step* Deck_Step_Runner::m_CurrentStepOfPlayingDeck() const {
    if (currentStep < 0 || currentStep >= static_cast<int>(m_PlayingDeck.size())) return nullptr;
    return &m_PlayingDeck[static_cast<std::size_t>(currentStep)];
}

eng::Routine Deck_Step_Runner::InitialRoutine(Deck_Data::Data data) {
    co_await eng::NextFrame{};
    m_PlayingDeck = data.steps;
    co_await eng::NextFrame{};
    StopRoutine(stepAddingRoutine_);
    stepAddingRoutine_ = StartRoutine(StepAddingRoutine());
}

eng::Routine Deck_Step_Runner::StepAddingRoutine() {
    for (;;) {
        co_await eng::NextFrame{};
        while (Cinematic_State::isUsing) co_await eng::NextFrame{};
        stepAddTimer = instantStep > 0 ? kInstantStepSeconds : Settings().timerToAddNewStep;
        if (stepAddTimer > 0) co_await eng::CountDown{stepAddTimer, &Debugger::GameDeltaTime};
        isNewWorkerNotAvailable = queries->IsNewcomerWaiting() || queries->IsWorkersFullCapacity();
        OnRequestNewWorkerOrder();
        RetryHead();
        co_await eng::NextFrame{};
        if (instantStep > 0) --instantStep;
    }
}

// The head is retried once; a group that again gets nothing is queued anew at the tail.
void Deck_Step_Runner::RetryHead() {
    if (workerGroupsRequestForOrder.empty()) return;
    eng::Ref<Worker_Group> head = workerGroupsRequestForOrder.front();
    workerGroupsRequestForOrder.pop_front();
    if (Worker_Group* wg = head.get()) Worker_Group_onReadyToOrder(wg, false);
}

void Deck_Step_Runner::Worker_Group_onReadyToOrder(Worker_Group* wg, bool isForce) {
    if (!wg) {
        eng::Log::Warning("Worker Group is null");
        return;
    }
    if (queries->IsBubbleEnable(*wg) && !isForce) return;  // already holds a deal
    // A busy group signals again when its job ends.
    if (wg->IsCurrentWorkNotFinished() || !wg->m_IsJobDone()) return;
    Action_Positions* place = wg->m_KingIdlePositions();
    if (place && place->m_IsTemporary()) {
        // A temporary place signals nothing when the group moves on: keep it for the next cycle.
        Queue(*wg);
        return;
    }
    if (!wg->isTemporaryGroup) wg->SeperateWorker(false);
    // Everybody went to heal: nobody is left to deal to.
    if (wg->WorkerCount() == 0) return;
    OnRequestActionOrder(wg->m_WorkerGroupType(), wg);
}

void Deck_Step_Runner::ForgetShownBlock(const Worker_Group* wg) {
    auto it = std::find_if(shownBlocks_.begin(), shownBlocks_.end(),
                           [wg](const auto& e) { return e.first.get() == wg; });
    if (it != shownBlocks_.end()) shownBlocks_.erase(it);
    std::erase_if(waitingForBed_, [wg](const eng::Ref<Worker_Group>& g) { return g.get() == wg; });
}

void Deck_Step_Runner::Request_Panel_onRequestBlocked(const Request& blocked) {
    Worker_Group* wg = GroupOf(blocked);
    if (!wg || !IsAutomaticOrder() || blocked.hint != Request_Panel::kNeedMoreHouse) return;
    if (std::any_of(waitingForBed_.begin(), waitingForBed_.end(),
                    [wg](const eng::Ref<Worker_Group>& g) { return g.get() == wg; }))
        return;
    std::erase_if(waitingForBed_, [](const eng::Ref<Worker_Group>& g) { return !g; });
    waitingForBed_.emplace_back(wg);
}

// Only what would need the bed waits: a tired group that may still work is dealt its work.
bool Deck_Step_Runner::IsWaitingForBed(const Worker_Group& wg, const Request& deal) {
    if (!IsAutomaticOrder()) return false;
    const bool needsBed = deal.isHealing || (wg.staminaData && wg.staminaData->isRequestForceRest);
    return needsBed && std::any_of(waitingForBed_.begin(), waitingForBed_.end(),
                                   [&wg](const eng::Ref<Worker_Group>& g) { return g.get() == &wg; });
}

bool Deck_Step_Runner::IsQueued(const Worker_Group* wg) const {
    return std::any_of(workerGroupsRequestForOrder.begin(), workerGroupsRequestForOrder.end(),
                       [wg](const eng::Ref<Worker_Group>& g) { return g.get() == wg; });
}

void Deck_Step_Runner::Queue(Worker_Group& wg) {
    if (!IsQueued(&wg)) workerGroupsRequestForOrder.emplace_back(&wg);
}

void Deck_Step_Runner::Unqueue(const Worker_Group* wg) {
    std::erase_if(workerGroupsRequestForOrder, [wg](const eng::Ref<Worker_Group>& g) { return g.get() == wg; });
}

void Deck_Step_Runner::NoRequest(Worker_Group& wg) {
    queries->TurnOffHover(wg);
    queries->RefreshWorkerStatus(wg);
    // The places at the King are few: a group kept there with nothing to do would hold one from
    // groups that have work (farms, hunts, heals, upgrades) while they wait on the map for a place
    // that never frees. As after a declined request, it makes room when a group waits for one.
    queries->MakeRoom(wg);
    Queue(wg);
}

int Deck_Step_Runner::TemplateOf(Worker_Group_Type type) {
    switch (type) {
        case Worker_Group_Type::Miner: return 6;
        case Worker_Group_Type::Woodcutter: return 1;
        case Worker_Group_Type::Harvester: return 4;
        case Worker_Group_Type::Builder: return 2;
        case Worker_Group_Type::Farmer: return 3;
        case Worker_Group_Type::Hunter: return 5;
        default: return -1;
    }
}

const GameSettingData& Deck_Step_Runner::Settings() {
    static const GameSettingData kNone{};
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return holder && holder->m_GameSettings() ? holder->m_GameSettings()->gameSettingData : kNone;
}

}  // namespace game
