/*
 * Defines the storage for the static event the header only declares.
 */
#include "game/units/iap_panel_item_events.h"

namespace game {

IAP_Panel_Item_Events::NoArg IAP_Panel_Item_Events::onIAPExplorerWorkerBought;

}  // namespace game
