#pragma once
// Accepting a group's request as one village action. The quote (request_quote.h) tells what it
// costs, whether storage covers it and what it gives; the execute pays that quote, starts a
// builder's construction and makes the order in one step. The order starts at once, or after the
// wait the accept asks for (the stamina spend the panel shows): the group keeps that start, so no
// view carries it. The panel's accept (tapped, automatic or pressed by the headless player) and
// the heal and birth accepts all execute here.
#include <optional>

#include "game/requests/request_quote.h"

namespace game {

// When an accepted order starts: now, or after a wait of game time.
struct Order_Start {
    float afterSeconds = 0;
};

// What one execute did: the order it made (with neither targets nor beasts for a request without
// a group, which orders nothing) and when the King is handed it.
struct Request_Accepted {
    Order order;
    std::optional<Order_Kind> kind;  // the event raised at the start; none for an empty order
    Order_Start start;
};

// Storage pays quote (a birth is never charged), a builder's construction starts and the order
// is made; at the start the group gives its waiting place back, the order event of its kind is
// raised and the group leaves the panel. A request whose group is gone is refused before anything
// is paid.
Request_Accepted ExecuteRequest(const Request& request, const Request_Quote& quote, const Village& village,
                                Order_Start start);
// The explorer's requests are served by him, with no group; every other request names its group.
bool IsServedWithoutGroup(const Request& request);
// The kind of an accepted order by its request and what it names; none when it names nothing.
std::optional<Order_Kind> KindOf(const Order& order);
// The order event of kind.
void RaiseOrder(const Order& order, Order_Kind kind);

}  // namespace game
