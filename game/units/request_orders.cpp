/*
 * Defines the shared order events and the panel flag that the header only declares; the flag
 * starts false, and every raiser and listener uses these same objects.
 */
#include "game/units/request_orders.h"

namespace game {

Request_Orders::OnOrderOnResources Request_Orders::onOrderOnResources;
Request_Orders::OnOrderOnBeasts Request_Orders::onOrderOnBeasts;
Request_Orders::OnOrderOnResources Request_Orders::onGaveABirth;
Request_Orders::OnOrderOnResources Request_Orders::onHealing;
Request_Orders::OnRequestPanelDecide Request_Orders::onRequestPanelAccept;
Request_Orders::OnExplore Request_Orders::onExplore;
eng::Static<bool> Request_Orders::isRequestPanelActive{false};

}  // namespace game
