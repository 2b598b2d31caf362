/*
 * Defines the away-income events and two hooks; the hooks start empty, so IsShowPile answers false
 * and OpenPanel does nothing until both are set.
 */
#include "game/presentation/passive_income_panel_events.h"

namespace game {

Passive_Income_Panel_Events::OnPileChange Passive_Income_Panel_Events::onPileChange;
Passive_Income_Panel_Events::OnWatchAds Passive_Income_Panel_Events::onWatchAds;
Passive_Income_Panel_Events::OnCollectableFly Passive_Income_Panel_Events::onFlySpecificIcon;
eng::Static<std::function<bool()>> Passive_Income_Panel_Events::pileShown;
eng::Static<std::function<void()>> Passive_Income_Panel_Events::openPanel;

}  // namespace game
