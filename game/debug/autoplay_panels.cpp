// The player's answers to an open panel: the newcomer it needs, a group's request for a video
// when it is offered, else any request or explorer's trip when it is paid for, every wise man's video, the
// daily visitor's okay, a merchant's deal it needs and whose quote stands, a shop offer only when it costs
// nothing it lacks; the reviewer is thanked and closed, and a journey through the portal is taken when it can
// be paid.
#include <algorithm>
#include <optional>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/debug/autoplay_needs.h"
#include "game/debug/autoplay_player.h"
#include "game/exploration/portal_entrance_panel.h"
#include "game/foundation/save_data.h"
#include "game/requests/house_healing_upgrade_panel.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/dailyman_panel.h"
#include "game/visitors/iap_starter_pack_panel.h"
#include "game/visitors/merchant_deal.h"
#include "game/visitors/merchant_item.h"
#include "game/visitors/merchant_panel.h"
#include "game/visitors/review_man_panel.h"
#include "game/visitors/wiseman_healer_panel.h"
#include "game/visitors/wiseman_panel.h"
#include "game/visitors/wiseman_speed_panel.h"

namespace game {
namespace {

template <class P>
P* Open(const eng::World& world) {
    P* panel = P::Of(world);
    return panel && panel->IsShow() ? panel : nullptr;
}

// Yes when it is paid or free, else No.
bool Decide(const Request_Panel::Sub_Panel& sub) {
    return Autoplay_Player::Press(sub.btnYes) || Autoplay_Player::Press(sub.btnYesFree) ||
           Autoplay_Player::Press(sub.btnNo);
}

}  // namespace

bool Autoplay_Player::AnswerPanels() {
    return AnswerRequestPanel() || AnswerVisitorPanels() || AnswerMerchant() || AnswerShop() ||
           AnswerPortalPanel();
}

bool Autoplay_Player::AnswerRequestPanel() {
    Request_Panel* panel = Open<Request_Panel>(world());
    if (!panel) return false;
    if (Shown(panel->newWorker.root)) {
        std::vector<Worker_Group_Type> offered;
        for (const eng::Ref<Worker>& w : panel->allWanderingWorker)
            offered.push_back(w ? w->worker_Group_Type : Worker_Group_Type::Null);
        const int pick = offered.size() >= 2 ? PickNewcomer(offered, Roster()) : 0;
        if (pick != panel->selectNewWorkerIndex && pick >= 0)
            return Press(pick == 0 ? panel->btnLeftWorker : panel->btnRightWorker);
        return DecideNewcomer(*panel);
    }
    if (Shown(panel->action.root) && Press(panel->btnActionRewardedRequest))
        return true;  // free, for a video
    if (Shown(panel->action.root) && SwitchToRest(*panel)) return true;
    if (Shown(panel->explorer.root)) return DecideExplorer(*panel);
    for (Request_Panel::Sub_Panel* sub : panel->SubPanels())
        if (Shown(sub->root)) return Decide(*sub);
    return false;
}

// An explorer's trip storage cannot pay is remembered by its price, as a person who saw it would:
// his places are left alone until the stock holds it, not opened and declined every few seconds.
bool Autoplay_Player::DecideExplorer(Request_Panel& panel) {
    if (Press(panel.explorer.btnYes) || Press(panel.explorer.btnYesFree)) {
        explorerPrice_.reset();
        return true;
    }
    explorerPrice_ = panel.ExplorerCost();
    return Press(panel.explorer.btnNo);
}

// A tired group's work request is turned into its rest while food pays and a bed is free; the
// panel takes a moment to switch, and the player waits for it rather than answering the work request.
bool Autoplay_Player::SwitchToRest(Request_Panel& panel) {
    const Worker_Group* group = panel.Group();
    if (!group || !IsTired(*group) || !Shown(panel.objSwitchToHealButton) || !panel.btnSwitchToHealButton)
        return false;
    eng::Entity& button = panel.btnSwitchToHealButton->entity();
    if (Recently(button)) return true;
    if (Roster().IsFoodLow() || !IsBedFree() || !Press(panel.btnSwitchToHealButton)) return false;
    tapped_.push_back({&button, world().time().time});
    return true;
}

// A newcomer the food cannot pay is remembered by his price: his bubble is left alone until the
// food holds it (the explorer, paid in gems, is not).
bool Autoplay_Player::DecideNewcomer(Request_Panel& panel) {
    const Request_Panel::Sub_Panel& sub = panel.newWorker;
    if (Press(sub.btnYes) || Press(sub.btnYesFree)) {
        newcomerFoodPrice_ = 0;
        return true;
    }
    const std::optional<Price_Line>& price = panel.quote.costRow;
    if (price && price->currency == Currency_Type::Food) newcomerFoodPrice_ = price->quantity;
    return Press(sub.btnNo);
}

bool Autoplay_Player::AnswerVisitorPanels() {
    if (auto* p = Open<Wiseman_Panel>(world())) return Press(p->btnWatchAds) || Press(p->btnClose);
    if (auto* p = Open<Wiseman_Healer_Panel>(world())) return Press(p->btnWatchAds) || Press(p->btnClose);
    if (auto* p = Open<Wiseman_Speed_Panel>(world())) return Press(p->btnWatchAds) || Press(p->btnClose);
    if (auto* p = Open<Dailyman_Panel>(world())) return Press(p->btnOkay) || Press(p->btnTapToPopPanel);
    if (auto* p = Open<IAP_Starter_Pack_Panel>(world())) return AnswerStarterPack(*p);
    if (auto* p = Open<ReviewManPanel>(world())) return Press(p->btnClose) || Press(p->btnOkayFeedback);
    if (auto* p = Open<House_Healing_Upgrade_Panel>(world()))
        return Press(p->btnFree) || Press(p->btnEnough) || Press(p->btnNo);
    if (auto* p = Open<Portal_Entrance_Panel>(world()))
        return Press(p->btnYesFree) || Press(p->btnYes) || Press(p->btnNo);
    return false;
}

// The starter pack is sold for money, which the player never spends: it takes the pack only when
// free and else declines it once, leaving the offer to run out; that is what readies the shop.
bool Autoplay_Player::AnswerStarterPack(IAP_Starter_Pack_Panel& panel) {
    if (Press(panel.btnYesFree)) return true;
    if (!Press(panel.btnNo)) return false;
    isStarterPackDeclined_ = true;
    return true;
}

// The worker it needs among the offers storage can pay, while there is room (or, in a full
// village, the builder it lacks); else No.
bool Autoplay_Player::AnswerMerchant() {
    Merchant_Panel* panel = Open<Merchant_Panel>(world());
    if (!panel) return false;
    King* king = King::Of(world());
    std::vector<Worker_Group_Type> offered;
    std::vector<Merchant_Item*> items;
    for (const eng::Ref<Merchant_Item>& item : panel->merchant_Items) {
        if (!item || !item->entity().activeInHierarchy()) continue;
        if (!QuoteMerchantDeal(item->data, Village::Of(world())).CanExecute()) continue;
        offered.push_back(item->worker_Group_Type);
        items.push_back(item.get());
    }
    const int pick = king ? PickPurchase(offered, Roster(), king->IsWorkersFull()) : -1;
    if (pick >= 0 && Press(items[static_cast<std::size_t>(pick)]->btn)) return true;
    return Press(panel->btnNo);
}

}  // namespace game
