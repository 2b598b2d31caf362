// The quote's cost on the panel: the cost line of a newcomer or an explorer (a group's is its
// quote's), the cost row, the free and Yes forms, and paying. A group's request is priced by the
// same function as its bubble, so the tint, the charge and the analytics kind agree.
#include <algorithm>
#include <cmath>

#include "game/foundation/game_database.h"
#include "game/foundation/new_worker_order.h"
#include "game/foundation/save.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_view.h"
#include "game/requests/request_price.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

using panel_view::SetActive;

// The newcomer's food price, drawn once for each worker count: opening the panel again does not
// change it while the village keeps its size.
Request_Price NewcomerPrice(Request_Panel& p, Scriptable_Object_Holder* holder, Save_Data* world) {
    const New_Worker_Order* order = holder ? holder->m_NewWorkerOrder() : nullptr;
    if (!order || order->datas.empty()) return {};
    const int count = world ? world->save_Workers.GetWorkerCount() : 0;
    const int rows = static_cast<int>(order->datas.size());
    const New_Worker_Order::Data& row = order->datas[static_cast<std::size_t>(std::min(count, rows - 1))];
    if (p.lastWorkerCount != count) {
        p.lastWorkerCount = count;
        p.lastFluctuation = row.fluctuation * p.random->Range(-1.0f, 1.0f);
    }
    Request_Price price;
    const int quantity =
        static_cast<int>(std::floor((1 + p.lastFluctuation) * static_cast<float>(row.resource_Need)));
    if (quantity > 0) price.shown = CostLine("food", quantity);
    return price;
}

}  // namespace

void Request_Panel::OnSetCost(bool isForceFree) {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Request_Price price;
    if (request.isHealing || request.step.deck_Action == Deck_Data::Deck_Action::Action) {
        if (holder) price = PriceOfRequest(request, quote, *holder);
    } else {
        price = NewcomerPrice(*this, holder, WorldData());
    }
    // An explorer's line replaces the newcomer's: its hire, or the job it is sent on.
    Worker* first = workers.empty() ? nullptr : workers.front().get();
    const bool isExplorerJob = request.step.deck_Action == Deck_Data::Deck_Action::Explore;
    if (isExplorerJob && first && first->IsExplorerInUse()) {
        price = {};
        price.shown = ExplorerCost();
    }
    QuoteCost(quote, price, isForceFree);
    // An explorer's job needs the explorer: without one it is never free.
    if (isExplorerJob && !(first && first->IsExplorerInUse())) quote.isFree = false;
    ShowCost();
}

void Request_Panel::ShowCost() {
    for (Sub_Panel* sub : SubPanels()) SetActive(sub->objYesFree, quote.isFree);
    // The cost row tells what accepting takes: its amount and currency, or no row at all.
    const std::optional<Price_Line>& line = quote.costRow;
    for (const eng::Ref<eng::Entity>& row : objsCostRow)
        if (row) row->SetActive(line.has_value());
    if (line) {
        Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
        const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
        const Resources_Data* data = db ? db->GetResourcesDataByCurrencyType(line->currency) : nullptr;
        for (const eng::Ref<eng::Text>& t : txtCosts)
            if (t) t->text = std::to_string(line->quantity);
        SetImages(imgCosts, data ? data->GetIcon(IconWeight::icon_20px, 0) : Sprite());
    }
    Worker_Group* wg = Group();
    const Worker_Group_Ads* ads = wg ? wg->entity().GetComponent<Worker_Group_Ads>() : nullptr;
    SetActiveAllRewardedRequest(ads && ads->isAdsUsable && ads->adsTimeOut > 0);
}

void Request_Panel::CheckCost() {
    QuoteCover(request, quote, Village::Of(world()));
    ShowCover();
}

void Request_Panel::ShowCover() {
    for (Sub_Panel* sub : SubPanels()) {
        SetActive(sub->objYesEnough, false);
        SetActive(sub->objYesNotEnough, false);
    }
    SetActive(objExplorerYesNotEnoughFree, false);
    // The bubble holds the line it is tinted by.
    if (Worker_Group_Hover* bubble = worker_Group_Hover.get()) {
        bubble->costs.clear();
        if (request.hint.empty() && !quote.costs.empty()) bubble->costs.push_back(quote.costs.front());
    }
    const bool enough = quote.isCostEnough;
    auto pair = [enough](Sub_Panel& sub) { SetActive(enough ? sub.objYesEnough : sub.objYesNotEnough, true); };
    const Deck_Data::Deck_Action deck = request.step.deck_Action;
    if (request.isHealing) {
        pair(healing);
    } else if (request.isGaveABirth) {
        pair(birth);
    } else if (deck == Deck_Data::Deck_Action::Explore) {
        pair(explorer);
        if (!enough) SetActive(objExplorerYesNotEnoughFree, true);
        pair(newWorker);
    } else if (deck == Deck_Data::Deck_Action::NewWorker || deck == Deck_Data::Deck_Action::NewWorkerIAP) {
        pair(newWorker);
    } else if (deck == Deck_Data::Deck_Action::Action) {
        pair(action);
    }
}

void Request_Panel::PayCost() {
    PayRequest(quote, WorldData());
}

}  // namespace game
