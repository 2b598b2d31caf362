// The accept of a group's request in one step: place, pay, order, and the order's start.
#include "game/requests/request_action.h"

#include "game/requests/worker_group_hover.h"
#include "game/units/groups/worker_group.h"
#include "game/units/request_orders.h"

namespace game {
namespace {

// The group leaves its waiting place as it takes the order, never while it waits for it.
void Start(Worker_Group& group, const Order& order, std::optional<Order_Kind> kind) {
    group.ReturnIdlePosition();
    if (kind) RaiseOrder(order, *kind);
    group.isUsingRequestPanel = false;
}

const Request_Orders::OnOrderOnResources& EventOf(Order_Kind kind) {
    switch (kind) {
        case Order_Kind::Hunt:
            return Request_Orders::onOrderOnBeasts;
        case Order_Kind::Heal:
            return Request_Orders::onHealing;
        case Order_Kind::Birth:
            return Request_Orders::onGaveABirth;
        case Order_Kind::Work:
            break;
    }
    return Request_Orders::onOrderOnResources;
}

}  // namespace

bool IsServedWithoutGroup(const Request& request) {
    return request.step.deck_Action == Deck_Data::Deck_Action::Explore;
}

std::optional<Order_Kind> KindOf(const Order& order) {
    if (!order.object_Resources.empty()) {
        if (order.request.isHealing) return Order_Kind::Heal;
        if (order.request.isGaveABirth) return Order_Kind::Birth;
        return Order_Kind::Work;
    }
    if (!order.beasts.empty()) return Order_Kind::Hunt;
    return std::nullopt;
}

void RaiseOrder(const Order& order, Order_Kind kind) {
    EventOf(kind).Invoke(order);
    // After the King has routed it, so that what the others deal again leaves its targets alone.
    Worker_Group_Hover::HearOrder(order, kind);
}

Request_Accepted ExecuteRequest(const Request& request, const Request_Quote& quote, const Village& village,
                                Order_Start start) {
    Request_Accepted accepted;
    accepted.start = start;
    Worker_Group* group = GroupOf(request);
    // Looked up before paying: a group gone since the quote costs the player nothing.
    if (!group && !IsServedWithoutGroup(request)) return accepted;
    if (!request.isGaveABirth) PayRequest(quote, village.world);
    if (!group) return accepted;
    accepted.order = AcceptRequest(request, quote, village);
    accepted.kind = KindOf(accepted.order);
    if (start.afterSeconds <= 0) {
        Start(*group, accepted.order, accepted.kind);
        return accepted;
    }
    // The wait dies with the group, as the order would.
    group->CallLater(start.afterSeconds,
                     [group, order = accepted.order, kind = accepted.kind] { Start(*group, order, kind); });
    return accepted;
}

}  // namespace game
