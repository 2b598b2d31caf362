/*
 * Waits after a bubble shows and then offers this component through onNeedAutoOrder; Tap carries
 * out the automatic tap later. Serve and ServeNewWorker each store two functions, one telling
 * whether the bubble shows and one tapping it, so the rest works alike for both kinds. Until one
 * of them has run, Tap has no effect.
 */
#include "game/requests/auto_order.h"

#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/stamina_list.h"
#include "game/requests/request_quote.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"

namespace game {

Auto_Order::OnNeedAutoOrder Auto_Order::onNeedAutoOrder;

void Auto_Order::OnCreate() {
    Listen(Debugger::onAutoOrder, [this](bool isOn) {
        // A bubble already showing when the option goes on has had its showing event, so its wait
        // is started here.
        if (isOn && entity().activeInHierarchy() && isShowing_ && isShowing_()) StartAutoOrderForActionBubble();
    });
}

void Auto_Order::Serve(Worker_Group_Hover& bubble) {
    worker_Group_Hover = &bubble;
    isShowing_ = [this] { return worker_Group_Hover && worker_Group_Hover->IsBubbleEnable(); };
    tap_ = [this] {
        if (Worker_Group_Hover* hover = worker_Group_Hover.get()) hover->OnTap(true);
    };
    Listen(bubble.onActionAutoOrder, [this] { StartAutoOrderForActionBubble(); });
}

void Auto_Order::ServeNewWorker(eng::Event<>& shown, std::function<bool()> isShowing, std::function<void()> tap) {
    isShowing_ = std::move(isShowing);
    // Only while a newcomer waits at the King: a tap that finds no one would send the bubble back
    // to its pool and leave the visitors without one.
    tap_ = [this, tap = std::move(tap)] {
        const King* king = King::Of(world());
        if (tap && king && king->m_IsAlreadyHadNewcomerWorker()) tap();
    };
    Listen(shown, [this] { StartAutoOrderForActionBubble(); });
}

bool Auto_Order::m_IsAutoOrder() { return IsAutomaticOrder(); }

void Auto_Order::StartAutoOrderForActionBubble() {
    // Stopping the old wait first leaves one running, so one showing is not announced twice.
    StopRoutine(actionWait_);
    actionWait_ = StartRoutine(Wait());
}

// Counted from the frame it starts; the first frame that finds it at 0 ends it.
eng::Routine Auto_Order::Wait() {
    float left = kWaitSeconds;
    for (;;) {
        left = std::max(0.0f, left - Debugger::GameDeltaTime());
        if (left <= 0) break;
        co_await eng::NextFrame{};
    }
    // The option is read at the end of the wait; switched off in the meantime, nothing is
    // announced.
    if (m_IsAutoOrder()) onNeedAutoOrder.Invoke(this);
}

bool Auto_Order::Accepts(const Request& request, const Request_Quote& quote, const Stamina_List* stamina) {
    const bool paid = quote.isCostEnough || quote.isFree;
    // Healing and birth are decided on payment alone, so a tier that forces rest does not block
    // them.
    if (request.isHealing || request.isGaveABirth) return paid;
    const Worker_Group* group = request.worker_Group.get();
    const Stamina_List::Data* tier = group ? group->staminaData : nullptr;
    // A missing group or missing stamina data counts as not tired.
    const bool tooTired = !(stamina && stamina->isZeroStaminaWorkable) && tier && tier->isRequestForceRest;
    return paid && !tooTired;
}

void Auto_Order::Tap() {
    if (King::IsAnyWorkerGroupUsingRequestPanel(world())) return;
    if (tap_) tap_();
}

}  // namespace game
