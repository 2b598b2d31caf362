#pragma once
// A group's request worked out before anyone decides on it, from the request and the village
// alone, touching no widget: the targets its group would work on, what it yields, how long it
// takes and what it costs. The request panel shows a quote; its accept, seen or automatic, pays
// the same quote and turns it into the order the King routes. The newcomer's and the explorer's
// requests fill a quote of the same shape with their own targets and prices.
//   request_quote.cpp           the quote, its cost and cover, paying, accepting into the order
//   request_quote_targets.cpp   the targets and the builder's bookkeeping
//   request_quote_finish_in.cpp the finish-time estimate and the amounts
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/foundation/deck_data.h"
#include "game/requests/request_price.h"
#include "game/units/groups/request.h"

namespace eng {
class World;
}

namespace game {

class Base_Scriptable_Object;
class Game_Database;
class King;
class Object_Resources;
class Scriptable_Object_Holder;
class Worker;
class Worker_Group;
struct Save_Data;

// The request's group: only worker groups are dealt requests.
Worker_Group* GroupOf(const Request& request);

// What a request is quoted and accepted against.
struct Village {
    Scriptable_Object_Holder* holder = nullptr;
    Save_Data* world = nullptr;  // the running world's record
    King* king = nullptr;
    // The scene's holder, the world's King, and the world the save is on.
    static Village Of(eng::World& world);
};

struct Request_Quote {
    using Cost = Deck_Data::Data::Step::Cost;
    static constexpr const char* kNeedMoreHouse = "Need more house!";

    // --- the targets ---
    Beast_List beasts;
    Resource_List holdingResources;                 // nodes, stumps, houses, farms, sites
    Resource_List object_Resources_After_Clean_Up;  // a builder's site, built once cleared
    eng::Ref<Object_Resources> priorityResource;    // that site
    bool isUpgrading = false;
    bool isCleaning = false;
    bool isAutomaticAfterClean = false;
    // A builder's target and build-order step, claimed as the group's build target and marked step.
    eng::Ref<Object_Resources> buildTarget;  // none: the group's build target stands
    int currentBuildIndex = -1;
    bool isBuildStepClaimed = false;  // the claim marks currentBuildIndex as the group's step

    // --- what it yields and how long it takes ---
    std::string rewardName;
    int targetAmount = 0, rewardAmount = 0;
    float seconds = 0;  // game time
    int minutes = 0;    // at the game's speed

    // --- what it costs ---
    std::optional<Price_Line> costRow;  // the line the panel shows; none when nothing is charged
    std::vector<Cost> costs;            // what accepting pays: at most one line
    bool isFree = false;
    bool isCostEnough = false;  // no hint blocks it and storage holds the cost

    bool HasTarget() const { return !beasts.empty() || !holdingResources.empty(); }
};

// Quotes a group's request. The quote settles the request as it goes: a builder's clearing with
// no stump left is quoted as a build, and a heal or rest keeps the hint "Need more house!" unless a
// house is found. Choosing a builder's target claims it (ClaimBuildTarget): it becomes the group's
// build target and its build-order step is marked, as the bubble expects when it is tapped next.
Request_Quote QuoteRequest(Request& request, const Village& village);
// The parts of a quote, in the order QuoteRequest takes them.
void QuoteTargets(Request& request, Request_Quote& quote, const Village& village);
void QuoteReward(const Request& request, Request_Quote& quote, const Village& village);
// What a class's request yields: a harvester's clearing is data of state 0, which names nothing.
const Base_Scriptable_Object* RewardData(const Game_Database& db, Worker_Group_Type type, bool isCleanUpStump);
// A group's request is timed with its workers; a request without a group with alone.
void QuoteFinishIn(const Request& request, Request_Quote& quote, Worker* alone, const Village& village);
// A group's price: its class's, or the builder's build or upgrade cost.
Request_Price PriceOfRequest(const Request& request, const Request_Quote& quote, Scriptable_Object_Holder& holder);
// The cost line of price; isForceFree shows the request free (a birth) whatever it is priced.
void QuoteCost(Request_Quote& quote, const Request_Price& price, bool isForceFree);
void QuoteCover(const Request& request, Request_Quote& quote, const Village& village);

// The site after a clearing, else the first target, else the group's build target.
Object_Resources* BuilderTarget(const Request& request, const Request_Quote& quote);
// The claim of a builder's quote: its target becomes the group's build target, and a build marks
// its build-order step as the group's.
void ClaimBuildTarget(const Request_Quote& quote, const Village& village, Worker_Group& group);

// Storage pays the quote's cost, never below 0.
void PayRequest(const Request_Quote& quote, Save_Data* world);
// The order of an accepted request, with a builder's construction started (its record stored and
// counted once, its timer set) and its site's clearing marked. An order with neither
// targets nor beasts is raised by no one.
Order AcceptRequest(const Request& request, const Request_Quote& quote, const Village& village);

}  // namespace game
