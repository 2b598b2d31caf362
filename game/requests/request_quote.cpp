// Quoting a group's request (its reward, its cost and whether storage covers it), paying it, and
// accepting it into the order: a builder's construction starts at the accept, counted and charged
// once.
#include "game/requests/request_quote.h"

#include "game/foundation/currency_type_helper.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {
namespace {

constexpr float kUpgradeShare = 0.5f;  // an upgrade takes half the building's time

// A quote's cost holds a word and a quantity but no currency. QuoteCover and PayRequest both read
// it here, so the storage that is checked is the storage that pays.
Currency_Type CurrencyOf(const Request_Quote::Cost& line) {
    return Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(line.item);
}

// The quote's targets must be filled in before this runs, since BuilderTarget reads them to find
// the building to price.
Request_Price_Ask AskOf(const Request& r, const Request_Quote& q) {
    Request_Price_Ask ask;
    ask.step = &r.step;
    ask.group = GroupOf(r);
    ask.tier = r.tier;
    ask.isCleanUpStump = r.isCleanUpStump;
    ask.isHealing = r.isHealing;
    // Resting is a state of the group, not of the request, so it is read at the moment of quoting.
    ask.isResting = ask.group && ask.group->isHealingStamina;
    ask.isGaveABirth = r.isGaveABirth;
    ask.isMarble = r.isMarble;
    ask.beastLv = r.beastLv;
    ask.building = BuilderTarget(r, q);
    return ask;
}

float DecorationMultiplier(const GameSettingData& s, Object_Resources_Data::ObjectSize size) {
    switch (size) {
        case Object_Resources_Data::ObjectSize::Medium:
            return s.mediumBuildingTimeCostMultiplier;
        case Object_Resources_Data::ObjectSize::Large:
            return s.largeBuildingTimeCostMultiplier;
        default:
            return s.smallBuildingTimeCostMultiplier;
    }
}

// A build of a site: its record, its build-order step and its construction timer. A resumed
// construction (its record has time left) keeps its stored time as it stands: it is neither
// counted again nor charged again, and its time is not multiplied by the size again.
void StartConstruction(const Request& request, const Request_Quote& quote, const Village& village,
                       Object_Resources& target) {
    Save_Data* world = village.world;
    Scriptable_Object_Holder* holder = village.holder;
    const New_Building_Order* order = holder ? holder->m_NewBuildingOrder() : nullptr;
    const Game_Settings* gs = holder ? holder->m_GameSettings() : nullptr;
    const GameSettingData* settings = gs ? &gs->gameSettingData : nullptr;
    auto* built = target.entity().GetComponent<Building_Built>();
    // Leaves before anything is counted or stored, so a missing piece does not leave a
    // half-started construction behind.
    if (!world || !order || !built) return;
    const int index = quote.currentBuildIndex;
    Build_Order_Inventory& steps = world->build_Order_Inventory;
    // Looked up before the new record is stored below: whether one exists is what tells a resumed
    // construction from a fresh one.
    const Building_Inventory::Data* record = world->building_Inventory.GetData(target.m_UID());
    steps.Built(index);
    // Asked after Built and from the same inventory, so the two lines should not be swapped
    // without checking what GetTimeCost reads from it.
    float full = order->GetTimeCost(index, steps);
    float time = full;
    if (record) {
        // A construction recorded at 120 seconds with 45 left sets its timer to 45 out of 120.
        full = record->timeCost;
        time = record->builtTimer;
    } else {
        const Object_Resources* builderTarget = BuilderTarget(request, quote);
        // Takes the data of the same building AskOf prices, so the stored cost follows the quoted
        // one.
        const int cost =
            holder->GetBuilderActionCost(index, builderTarget ? builderTarget->m_ObjectResourcesData() : nullptr);
        const Object_Resources_Data* data = target.m_ObjectResourcesData();
        // One counter goes up per fresh construction, and the chain ends at house for whatever is
        // neither farm nor decoration.
        if (target.entity().GetComponent<Object_Resources_Invisible_Built>())
            ++steps.farmBuiltCount;
        else if (target.IsDecoration())
            ++steps.decorationBuiltCount;
        else
            ++steps.houseBuiltCount;
        // With a multiplier of 2 a 60-second step goes into the record as 120, which is the time a
        // resumed construction starts from.
        if (target.IsDecoration() && data && settings) time *= DecorationMultiplier(*settings, data->objectSize);
        // The quote's index starts at -1 and can stay there, so it is checked at both ends before
        // it indexes the order; outside the order the id passed is 0.
        const bool inOrder = index >= 0 && static_cast<std::size_t>(index) < order->datas.size();
        world->building_Inventory.StoreBuildingCost(target.m_UID(), "wood", static_cast<float>(cost), time,
                                                    inOrder ? order->datas[static_cast<std::size_t>(index)].id : 0);
    }
    built->SetupTimer(time, full);
}

// A builder's accepted work: its building is marked and its upgrade or construction timer starts.
void StartBuilding(const Request& request, const Request_Quote& quote, const Village& village, Worker_Group& group) {
    // Works on the group's build target, not the quote's, so ClaimBuildTarget has to have run by
    // the time a request is accepted.
    auto* target = dynamic_cast<Object_Resources*>(group.buildTarget.get());
    if (request.step.worker_Group_Type != Worker_Group_Type::Builder || !target ||
        !target->entity().GetComponent<Building_Built>())
        return;
    // Marked before the branch, so builds and upgrades are both marked, even when no timer can be
    // started below.
    target->m_IsMarked(true);
    if (!quote.isUpgrading) {
        StartConstruction(request, quote, village, *target);
        return;
    }
    const Building_Inventory::Data* record =
        village.world ? village.world->building_Inventory.GetData(target->m_UID()) : nullptr;
    auto* upgrade = target->entity().GetComponent<Building_Upgrade>();
    // A building recorded at 90 seconds upgrades in 45. Without a record there is no time to
    // halve, and no timer starts.
    if (record && upgrade) upgrade->SetupTimer(record->timeCost * kUpgradeShare);
}

}  // namespace

// The holder is shared by the whole game while the king belongs to the world passed in. Any of the
// three members can be null, and the quoting functions check the ones they use.
Village Village::Of(eng::World& world) {
    Village v;
    v.holder = Scriptable_Object_Holder::Get();
    Save* save = v.holder ? v.holder->m_Save() : nullptr;
    v.world = save ? save->GetWorldData() : nullptr;
    v.king = King::Of(world);
    return v;
}

Worker_Group* GroupOf(const Request& request) {
    // The cast is unchecked: it holds as long as nothing but worker groups is put into a request.
    return static_cast<Worker_Group*>(request.worker_Group.get());
}

Request_Quote QuoteRequest(Request& request, const Village& village) {
    Request_Quote quote;
    // The hint goes in before the targets are looked for and comes out two steps later if a house
    // was found; left in place it makes QuoteCover refuse the request.
    if (request.isHealing) request.hint = Request_Quote::kNeedMoreHouse;
    QuoteTargets(request, quote, village);
    if (request.isHealing && !quote.holdingResources.empty()) request.hint.clear();
    if (!request.isGaveABirth) QuoteReward(request, quote, village);
    // Needs the targets for its walks. No lone worker is passed, because a group's request is
    // timed with the group's own workers.
    QuoteFinishIn(request, quote, nullptr, village);
    Request_Price price;
    if (village.holder && (request.isHealing || request.step.deck_Action == Deck_Data::Deck_Action::Action))
        price = PriceOfRequest(request, quote, *village.holder);
    QuoteCost(quote, price, request.isGaveABirth);  // a birth is always free
    // Comes last, as it reads both the hint and the cost lines settled above.
    QuoteCover(request, quote, village);
    return quote;
}

Request_Price PriceOfRequest(const Request& request, const Request_Quote& quote, Scriptable_Object_Holder& holder) {
    return PriceOf(holder, AskOf(request, quote));
}

const Base_Scriptable_Object* RewardData(const Game_Database& db, Worker_Group_Type type, bool isCleanUpStump) {
    const int state = type == Worker_Group_Type::Harvester && !isCleanUpStump ? 1 : 0;
    return db.GetTargetResourcesDataByWorkerGroupType(type, false, state);
}

void QuoteReward(const Request& request, Request_Quote& quote, const Village& village) {
    // Cleared first, so a quote filled again for a request that yields nothing does not keep the
    // earlier name.
    quote.rewardName.clear();
    const Game_Database* db = village.holder ? village.holder->m_GameDatabase() : nullptr;
    const Worker_Group* group = GroupOf(request);
    if (!db || !group) return;
    const Worker_Group_Type type = group->worker_Group_Type;
    if (type == Worker_Group_Type::Harvester && request.isCleanUpStump) return;  // a clearing yields nothing
    if (const Base_Scriptable_Object* data = RewardData(*db, type, request.isCleanUpStump))
        quote.rewardName = data->title;
}

// costs is what PayRequest takes and costRow is what the panel shows. isForceFree changes the
// showing alone, so a request forced free must also come with a price that charges nothing, as
// PriceOf gives for a birth.
void QuoteCost(Request_Quote& quote, const Request_Price& price, bool isForceFree) {
    quote.costs.clear();
    // A harvester's clearing is priced but charges nothing.
    const Price_Line* charged = price.Charged();
    if (charged) quote.costs.push_back({charged->item, charged->quantity});
    quote.isFree = isForceFree || quote.costs.empty();
    quote.costRow.reset();
    if (charged && !isForceFree) quote.costRow = *charged;
}

void QuoteCover(const Request& request, Request_Quote& quote, const Village& village) {
    quote.isCostEnough = true;
    // A hint blocks the request even when it is free. Without one, a request with no cost line
    // counts as covered.
    if (!request.hint.empty()) {
        quote.isCostEnough = false;
    } else if (!quote.costs.empty() && village.world) {
        // Looking at the front line is enough because QuoteCost stores at most one.
        const Request_Quote::Cost& line = quote.costs.front();
        quote.isCostEnough = village.world->inventory.IsResourcesInStorageEnough(line.quantity, CurrencyOf(line));
    }
}

// Does not look at isCostEnough, so whether the request may be accepted has to be decided before
// this is called.
void PayRequest(const Request_Quote& quote, Save_Data* world) {
    if (!world) return;
    // Storage is paid down to 0 at most; the use event tells the HUD.
    for (const Request_Quote::Cost& line : quote.costs)
        world->inventory.UseResourcesFromStorage(line.quantity, CurrencyOf(line));
}

// Builds the order without paying for it; payment is PayRequest's alone. A request without a group
// comes back as an order holding just the request.
Order AcceptRequest(const Request& request, const Request_Quote& quote, const Village& village) {
    Order order;
    order.request = request;
    Worker_Group* group = GroupOf(request);
    if (!group) return order;
    // Held targets take precedence: beasts reach the order only when the quote holds no resources.
    if (quote.holdingResources.empty()) {
        order.beasts = quote.beasts;
        return order;
    }
    order.object_Resources = quote.holdingResources;
    // A heal or a birth needs its houses and nothing more, so no building is started or marked for
    // it.
    if (request.isHealing || request.isGaveABirth) return order;
    StartBuilding(request, quote, village, *group);
    // A site waiting for its clearing is marked on its detector, separately from the mark
    // StartBuilding puts on the group's build target.
    if (quote.priorityResource)
        if (auto* detector = quote.priorityResource->entity().GetComponent<Object_Resources_Clean_Detector>())
            detector->isMarked = true;
    order.resAfterClean = quote.object_Resources_After_Clean_Up;
    order.isUpgrading = quote.isUpgrading;
    order.isCleaning = quote.isCleaning;
    order.isAutomaticAfterClean = quote.isAutomaticAfterClean;
    return order;
}

}  // namespace game
