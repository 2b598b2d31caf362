/*
 * Holds the one definition of each panel event and of the open flag, which starts false, so that
 * all code including the header shares the same objects.
 */
#include "game/units/request_panel_events.h"

namespace game {

Request_Panel_Events::OnOrderOnResources Request_Panel_Events::onOrderOnResources;
Request_Panel_Events::OnOrderOnBeasts Request_Panel_Events::onOrderOnBeasts;
Request_Panel_Events::OnOrderOnResources Request_Panel_Events::onGaveABirth;
Request_Panel_Events::OnOrderOnResources Request_Panel_Events::onHealing;
Request_Panel_Events::OnRequestPanelDecide Request_Panel_Events::onRequestPanelAccept;
eng::Static<bool> Request_Panel_Events::isRequestPanelActive{false};

}  // namespace game
