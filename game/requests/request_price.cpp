/*
 * Turns a dealt request into a price. PriceOf first sorts the ask into a kind with RequestKindOf,
 * then hands it to one helper per way of pricing, and each helper builds its line with CostLine
 * and closes it with Priced, where a quantity of zero becomes a free request. Lookups that fail
 * along the way return an empty price, which charges nothing but is not marked free. The functions
 * keep no state of their own; tables, save record and king are looked up again on each call. The
 * kind must be settled before pricing, because the upgrade branch dereferences pointers that the
 * classification has checked.
 */
#include "game/requests/request_price.h"

#include <cmath>

#include "game/foundation/currency_type_helper.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/worker_request.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/world/building_upgrade.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/units/worker.h"

namespace game {
namespace {

using Kind = Request_Kind;
using T = Worker_Group_Type;

constexpr int kRepairPrice = 10;

// Null when the holder has no save; RequestKindOf then finds no upgrade record, so a builder's
// request counts as a build unless it is a repair.
Save_Data* WorldOf(Scriptable_Object_Holder& holder) {
    Save* save = holder.m_Save();
    return save ? save->GetWorldData() : nullptr;
}

const GameSettingData* SettingsOf(Scriptable_Object_Holder& holder) {
    const Game_Settings* s = holder.m_GameSettings();
    return s ? &s->gameSettingData : nullptr;
}

// Keeps two results apart that both charge nothing: a price with isFree set was worked out and
// came to zero, while a default Request_Price means there was nothing to price.
Request_Price Priced(Price_Line line) {
    Request_Price price;
    if (line.quantity > 0)
        price.shown = std::move(line);
    else
        price.isFree = true;  // a line of nothing is no line: the request is free
    return price;
}

// With no building, or a type other than stone and copper, the build is priced in wood.
const char* MaterialWord(const Site_Node* building) {
    switch (building ? building->m_DecorationType() : Site_Node::DecorationType::Wood) {
        case Site_Node::DecorationType::Stone:
            return "stone";
        case Site_Node::DecorationType::Copper:
            return "copper";
        default:
            return "wood";
    }
}

// Asked of the group's world; an ask with no group has no world to ask.
float DiscoveryFraction(const Request_Price_Ask& ask) {
    King* king = ask.group ? King::Of(ask.group->world()) : nullptr;
    return king ? king->king_Discovery.GetDiscoveryPercentage() : 0;
}

// The record is taken by reference because the caller has already found it; IsPricedUpgrade is
// what guarantees it exists.
Request_Price UpgradePrice(Site_Node& building, Building_Inventory::Data& record) {
    // The tier comes from the building itself, not from the ask, and a building without the part
    // counts as tier 0.
    const auto* part = building.entity().GetComponent<Building_Upgrade>();
    const int tier = part ? part->m_Tier() : 0;
    // Tier 0 pays in stone and tier 1 in copper; a higher tier pays in the currency its record
    // holds. The quantity is half the recorded cost rounded up, so a cost of 15 gives 7.5 and
    // charges 8.
    const std::string item = tier == 0 ? "stone" : tier == 1 ? "copper" : record.currencyType;
    // A running upgrade was paid when it started.
    const int quantity = record.upgradeTimer > 0 ? 0 : static_cast<int>(std::ceil(record.cost * 0.5f));
    return Priced(CostLine(item, quantity));
}

Request_Price BuildPrice(Scriptable_Object_Holder& holder, const Request_Price_Ask& ask, Save_Data* world) {
    // A building named in the ask wins over the group's own, so a caller can price a site the
    // group has not claimed.
    Site_Node* building = ask.building ? ask.building : BuilderBuilding(ask);
    const New_Building_Order* order = holder.m_NewBuildingOrder();
    // Once the whole order is built there is no next step to look up, so the last entry goes on
    // setting the price: with 12 entries the index stays 11.
    const bool allBuilt = world && world->build_Order_Inventory.IsAllOrderBuilt();
    const int index = allBuilt && order ? static_cast<int>(order->datas.size()) - 1
                                        : BuildOrderIndexOf(holder, building, false);
    int quantity = holder.GetBuilderActionCost(index, building ? building->m_ObjectResourcesData() : nullptr);
    // The record is found by the building's UID; time left on it brings the quantity to 0, which
    // Priced turns into a free request.
    if (building && world) {
        // A construction already under way was paid when it started.
        const Building_Inventory::Data* record = world->building_Inventory.GetData(building->m_UID());
        if (record && record->builtTimer > 0) quantity = 0;
    }
    return Priced(CostLine(MaterialWord(building), quantity));
}

Request_Price ClassPrice(Scriptable_Object_Holder& holder, const Request_Price_Ask& ask) {
    const Worker_Request* table = holder.m_WorkerRequest();
    const Worker_Request::Data* row =
        table && ask.step ? table->GetData(ask.step->worker_Group_Type) : nullptr;
    if (!row) return {};
    // The cost grows with discovery as initialCost * (baseFloor + discovery) ^ basePow. It is
    // floored before the worker count multiplies it: a cost of 5 with floor 1, discovery 0.5 and
    // power 1 gives 7.5, so 7, and three workers pay 21, not 22.
    const float base = std::pow(row->baseFloor + DiscoveryFraction(ask), row->basePow);
    int quantity = static_cast<int>(std::floor(row->initialCost * base));
    if (row->isUseWorkerAmount) quantity *= ask.group ? ask.group->WorkerCount() : 0;
    return Priced(CostLine(row->costType, quantity));
}

Request_Price HealPrice(Scriptable_Object_Holder& holder, const Request_Price_Ask& ask) {
    const GameSettingData* g = SettingsOf(holder);
    if (!g) return {};
    int quantity = g->healingFoodCost;
    // Per hurt worker when the setting asks for it; a group with nobody hurt, or no group, comes
    // to 0 and heals free.
    if (g->isUseWorkerCountInGroupForHealCost) quantity *= ask.group ? ask.group->GetHurtCount() : 0;
    return Priced(CostLine("Food", quantity));
}

Request_Price RestPrice(Scriptable_Object_Holder& holder, const Request_Price_Ask& ask) {
    const Stamina_List* list = holder.m_StaminaList();
    if (!list) return {};
    float quantity = static_cast<float>(list->restCostPerWorker * (ask.group ? ask.group->WorkerCount() : 0));
    // Only the missing stamina is paid for: 4 workers at 3 each cost 12, and with a quarter of the
    // stamina left 12 * 0.75 = 9. A full bar gives 0, hence a free rest. This counts on
    // staminaLeft staying within 0 to 1.
    if (list->isDynamicRestCost && ask.staminaLeft > 0) quantity *= 1 - ask.staminaLeft;
    // The cast drops the fraction, so a cost below 1 also becomes free.
    return Priced(CostLine("Food", static_cast<int>(quantity)));
}

}  // namespace

Price_Line CostLine(const std::string& item, int quantity) {
    return {item, quantity, Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(item)};
}

Request_Kind RequestKindOf(const Request_Price_Ask& ask, Save_Data* world) {
    // The three states come before the class, since a resting or hurt woodcutter still carries a
    // woodcutter's step. Rest is tested first, so a group that is both resting and healing is
    // priced as a rest.
    if (ask.isResting) return Kind::Rest;
    if (ask.isHealing) return Kind::Heal;
    if (ask.isGaveABirth) return Kind::Birth;
    switch (ask.step ? ask.step->worker_Group_Type : T::Null) {
        case T::Harvester:
            return ask.isCleanUpStump ? Kind::CleanStump : Kind::Harvest;
        case T::Woodcutter:
            return Kind::CutWood;
        case T::Miner:
            return ask.isMarble ? Kind::MineMarble : Kind::MineStone;
        case T::Farmer:
            return Kind::Farm;
        case T::Hunter:
            return ask.beastLv == 99 ? Kind::FightBoss : Kind::Hunt;
        case T::Builder:
            // Repair is tested before the tier, so a repair dealt at tier 0 or 1 is not taken for
            // an upgrade.
            if (ask.isRepair) return Kind::Repair;
            return IsPricedUpgrade(ask, world) ? Kind::Upgrade : Kind::Build;
        default:
            return Kind::Other;
    }
}

const char* AnalyticsKey(Request_Kind kind) {
    // The switch lists each kind and has no default; a kind added without its own case would be
    // reported as "hunt".
    switch (kind) {
        case Kind::Heal:
            return "heal";
        case Kind::Rest:
            return "rest";
        case Kind::Birth:
            return "birth";
        case Kind::CleanStump:
            return "cleanStump";
        case Kind::Harvest:
            return "harvest";
        case Kind::CutWood:
            return "cutWood";
        case Kind::MineStone:
            return "mineStone";
        case Kind::MineMarble:
            return "mineMarble";
        case Kind::Farm:
            return "farm";
        case Kind::Build:
            return "build";
        case Kind::Upgrade:
            return "upgrade";
        case Kind::Repair:
            return "repair";
        case Kind::FightBoss:
            return "fightBoss";
        case Kind::Hunt:
        case Kind::Other:
            break;
    }
    return "hunt";
}

// PriceOf dereferences the group, its upgrade target, the world and the record on the strength of
// this check alone, so each condition here has to stay as long as that branch does.
bool IsPricedUpgrade(const Request_Price_Ask& ask, Save_Data* world) {
    if ((ask.tier != 0 && ask.tier != 1) || !ask.group || !world) return false;
    Site_Node* target = ask.group->upgradeTarget.get();
    return target && world->building_Inventory.GetData(target->m_UID());
}

Site_Node* BuilderBuilding(const Request_Price_Ask& ask) {
    if (!ask.group) return nullptr;
    if (Site_Node* target = ask.group->buildTarget.get()) return target;
    Need_More_Land* land = Need_More_Land::Of(ask.group->world());
    return land ? land->RequestNeedMoreLand(ask.group->m_FirstWorkers(), false) : nullptr;
}

int BuildOrderIndexOf(Scriptable_Object_Holder& holder, const Site_Node* building, bool isMarkCheck) {
    // At most one of the three flags is set. Decoration is decided first, so a decoration that
    // also has the farm's part still counts as a decoration.
    const bool isDecor = building && building->IsDecoration();
    const bool isFarm =
        building && !isDecor && building->entity().GetComponent<Object_Resources_Invisible_Built>();
    const bool isHouse = building && !isDecor && !isFarm;
    return holder.GetCurrentBuildOrderIndex(isDecor, isFarm, isHouse, isMarkCheck);
}

Request_Price PriceOf(Scriptable_Object_Holder& holder, const Request_Price_Ask& ask) {
    Save_Data* world = WorldOf(holder);
    const Kind kind = RequestKindOf(ask, world);
    // Rest and heal are priced before the step is looked at, because their cost comes from the
    // settings and not from a deck step.
    if (kind == Kind::Rest) return RestPrice(holder, ask);
    if (kind == Kind::Heal) return HealPrice(holder, ask);
    // A birth, a missing step or a deck action other than Action gets an empty price.
    if (kind == Kind::Birth || !ask.step || ask.step->deck_Action != Deck_Data::Deck_Action::Action)
        return {};
    switch (kind) {
        case Kind::Repair:
            return Priced(CostLine("wood", kRepairPrice));
        case Kind::Upgrade: {
            Site_Node& target = *ask.group->upgradeTarget;
            return UpgradePrice(target, *world->building_Inventory.GetData(target.m_UID()));
        }
        case Kind::Build:
            return BuildPrice(holder, ask, world);
        case Kind::CleanStump: {
            // A harvester clears stumps for nothing; the panel still shows the class's price.
            Request_Price price = ClassPrice(holder, ask);
            price.isFree = true;
            return price;
        }
        default:
            return ClassPrice(holder, ask);
    }
}

bool IsPriceCovered(const Save_Data& world, const Request_Price& price) {
    const Price_Line* line = price.Charged();
    return !line || world.inventory.IsResourcesInStorageEnough(line->quantity, line->currency);
}

}  // namespace game
