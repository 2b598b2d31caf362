// The cost lines of a request, the Yes-button state and paying. A group's request is priced by the
// same function as its bubble, so the tint, the charge and the analytics kind agree.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "game/foundation/currency_type_helper.h"
#include "game/foundation/game_database.h"
#include "game/foundation/new_worker_order.h"
#include "game/foundation/save.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_price.h"
#include "game/requests/worker_group.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

using Objects = std::initializer_list<const eng::Ref<eng::Entity>*>;

void SetAll(Objects objects, bool active) {
    for (const eng::Ref<eng::Entity>* e : objects)
        if (*e) (*e)->SetActive(active);
}

Request_Price_Ask AskOf(Request_Panel& p) {
    Request_Price_Ask ask;
    ask.step = &p.request.step;
    ask.group = p.Group();
    ask.tier = p.request.tier;
    ask.isCleanUpStump = p.request.isCleanUpStump;
    ask.isHealing = p.request.isHealing;
    ask.isResting = ask.group && ask.group->isHealingStamina;
    ask.isGaveABirth = p.request.isGaveABirth;
    ask.isMarble = p.request.isMarble;
    ask.beastLv = p.request.beastLv;
    ask.building = p.GetBuilderTarget();
    return ask;
}

Currency_Type CurrencyOf(const Request_Panel::Cost& line) {
    return Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(line.item);
}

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
    costs.clear();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Request_Price price;
    if (request.isHealing || request.step.deck_Action == Deck_Data::Deck_Action::Action) {
        if (holder) price = PriceOf(*holder, AskOf(*this));
    } else {
        price = NewcomerPrice(*this, holder, WorldData());
    }
    // An explorer's line replaces the newcomer's: its hire, or the job it is sent on.
    Worker* first = workers.empty() ? nullptr : workers.front().get();
    if (request.step.deck_Action == Deck_Data::Deck_Action::Explore && first && first->IsExplorerInUse()) {
        price = {};
        price.shown = ExplorerCost();
    }
    // A harvester's clearing is priced but charges nothing.
    const Price_Line* charged = price.Charged();
    if (charged) costs.push_back({charged->item, charged->quantity});
    // An explorer's job needs the explorer: without one it is never free.
    const bool noExplorer =
        request.step.deck_Action == Deck_Data::Deck_Action::Explore && !(first && first->IsExplorerInUse());
    const bool isFree = (isForceFree || costs.empty()) && !noExplorer;
    SetAll(
        {&objActionYesFree, &objNewWorkerYesFree, &objBirthYesFree, &objExplorerYesFree, &objHealingYesFree},
        isFree);
    // The cost row tells what accepting takes: its amount and currency, or no row at all.
    const bool showsCost = charged && !isForceFree;
    for (const eng::Ref<eng::Entity>& row : objsCostRow)
        if (row) row->SetActive(showsCost);
    if (showsCost) {
        const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
        const Resources_Data* data = db ? db->GetResourcesDataByCurrencyType(charged->currency) : nullptr;
        for (const eng::Ref<eng::Text>& t : txtCosts)
            if (t) t->text = std::to_string(charged->quantity);
        SetImages(imgCosts, data ? data->GetIcon(IconWeight::icon_20px, 0) : Sprite());
    }
    Worker_Group* wg = Group();
    const Worker_Group_Ads* ads = wg ? wg->entity().GetComponent<Worker_Group_Ads>() : nullptr;
    SetActiveAllRewardedRequest(ads && ads->isAdsUsable && ads->adsTimeOut > 0);
}

void Request_Panel::CheckCost() {
    SetAll({&objActionYesEnough, &objActionYesNotEnough, &objNewWorkerYesEnough, &objNewWorkerYesNotEnough,
            &objBirthYesEnough, &objBirthYesNotEnough, &objExplorerYesEnough, &objExplorerYesNotEnough,
            &objExplorerYesNotEnoughFree, &objHealingYesEnough, &objHealingYesNotEnough},
           false);
    isCostEnough = true;
    Worker_Group_Hover* bubble = worker_Group_Hover.get();
    if (bubble) bubble->costs.clear();
    if (!request.hint.empty()) {
        isCostEnough = false;
    } else if (!costs.empty()) {
        const Cost& line = costs.front();
        if (bubble) bubble->costs.push_back(line);
        const Save_Data* world = WorldData();
        isCostEnough = !world || world->inventory.IsResourcesInStorageEnough(line.quantity, CurrencyOf(line));
    }
    auto pair = [this](const eng::Ref<eng::Entity>& enough, const eng::Ref<eng::Entity>& notEnough) {
        SetAll({isCostEnough ? &enough : &notEnough}, true);
    };
    if (request.isHealing) {
        pair(objHealingYesEnough, objHealingYesNotEnough);
    } else if (request.isGaveABirth) {
        pair(objBirthYesEnough, objBirthYesNotEnough);
    } else if (request.step.deck_Action == Deck_Data::Deck_Action::Explore) {
        pair(objExplorerYesEnough, objExplorerYesNotEnough);
        if (!isCostEnough) SetAll({&objExplorerYesNotEnoughFree}, true);
        pair(objNewWorkerYesEnough, objNewWorkerYesNotEnough);
    } else if (request.step.deck_Action == Deck_Data::Deck_Action::NewWorker ||
               request.step.deck_Action == Deck_Data::Deck_Action::NewWorkerIAP) {
        pair(objNewWorkerYesEnough, objNewWorkerYesNotEnough);
    } else if (request.step.deck_Action == Deck_Data::Deck_Action::Action) {
        pair(objActionYesEnough, objActionYesNotEnough);
    }
}

void Request_Panel::PayCost() {
    Save_Data* world = WorldData();
    if (!world) return;
    // Storage is paid down to 0 at most; the use event tells the HUD.
    for (const Cost& line : costs) world->inventory.UseResourcesFromStorage(line.quantity, CurrencyOf(line));
}

}  // namespace game
