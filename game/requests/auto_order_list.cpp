/*
 * Collects the components announced through onNeedAutoOrder and taps the front one on a tick.
 * OnUpdate counts game time down to Tick, which passes its gates in order: the option, the pause
 * around the panel, and a group using the panel. The first gate empties the queue when closed,
 * while the others keep it for later.
 */
#include "game/requests/auto_order_list.h"

#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/requests/auto_order.h"
#include "game/requests/request_panel.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"

namespace game {

void Auto_Order_List::OnCreate() {
    Listen(Auto_Order::onNeedAutoOrder, [this](Auto_Order* o) { Queue(o); });
    Listen(Request_Panel::onPanelActive, [this](bool isActive) { Request_Panel_onPanelActive(isActive); });
}

void Auto_Order_List::Queue(Auto_Order* order) {
    // A component already queued keeps its place, and null is not queued.
    const bool held = std::any_of(auto_Orders.begin(), auto_Orders.end(),
                                  [order](const eng::Ref<Auto_Order>& o) { return o.get() == order; });
    if (order && !held) auto_Orders.emplace_back(order);
}

void Auto_Order_List::Request_Panel_onPanelActive(bool isActive) {
    timerBeforeReActiveAutoOrder = kTicksAfterPanel;
    Request_Orders::isRequestPanelActive = isActive;
}

bool Auto_Order_List::m_IsRequestPanelActive() { return Request_Orders::isRequestPanelActive.get(); }

bool Auto_Order_List::m_IsAutoOrder() { return IsAutomaticOrder(); }

void Auto_Order_List::OnUpdate() {
    if (timer > 0) timer -= Debugger::GameDeltaTime();
    if (timer > 0) return;
    timer = kTickSeconds;  // the overshoot is dropped
    Tick();
}

void Auto_Order_List::Tick() {
    if (!m_IsAutoOrder()) {
        auto_Orders.clear();
        return;
    }
    if (timerBeforeReActiveAutoOrder > 0 || m_IsRequestPanelActive()) {
        // After the panel closes the count is 2: two ticks take it to 1 and 0, and the third may
        // tap. It can fall below 0 while the panel stays open, but closing sets it to 2 again.
        --timerBeforeReActiveAutoOrder;
        return;
    }
    if (King::IsAnyWorkerGroupUsingRequestPanel(world()) || auto_Orders.empty()) return;
    Auto_Order* head = auto_Orders.front().get();
    if (head) head->Tap();
    // Taken off only now: a tap can queue again, and a gone component is dropped without a tap.
    auto_Orders.erase(auto_Orders.begin());
}

}  // namespace game
