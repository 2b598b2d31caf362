#pragma once
// What a worker group's dealt request is and what it costs, answered once for the bubble (its tint,
// its price for the rewarded request, its analytics key) and the request panel (its cost line, what
// accepting pays), so the two never disagree on a currency or a kind.
#include <optional>
#include <string>

#include "game/foundation/deck_data.h"
#include "game/foundation/shared_types.h"

namespace game {

class Scriptable_Object_Holder;
class Site_Node;
class Worker_Group;
struct Save_Data;

enum class Request_Kind {
    Heal,
    Rest,
    Birth,
    CleanStump,
    Harvest,
    CutWood,
    MineStone,
    MineMarble,
    Farm,
    Build,
    Upgrade,
    Repair,
    Hunt,
    FightBoss,
    Other
};

// One dealt request as the bubble keeps it and the panel parses it.
struct Request_Price_Ask {
    const Deck_Data::Data::Step* step = nullptr;
    Worker_Group* group = nullptr;
    int tier = -1;  // 0 stone upgrade, 1 marble upgrade, 99 a builder's stump clearing, -1 none
    bool isCleanUpStump = false;
    bool isHealing = false;
    bool isResting = false;  // the group rests to refill its stamina
    bool isGaveABirth = false;
    bool isRepair = false;
    bool isMarble = false;
    int beastLv = 1;
    // The builder's building; null takes the group's build target, else its builder's pending site.
    Site_Node* building = nullptr;
    float staminaLeft = 0;  // a resting group's stamina fill, 0 to 1
};

struct Price_Line {
    std::string item;  // the cost word: "food", "wood", "stone", "copper" or the design's word
    int quantity = 0;
    Currency_Type currency = Currency_Type::Food;
};

struct Request_Price {
    std::optional<Price_Line> shown;  // what the cost text shows; none when nothing is priced
    bool isFree = false;              // nothing is charged although a price may show
    const Price_Line* Charged() const { return shown && !isFree ? &*shown : nullptr; }
    int ChargedQuantity() const { return Charged() ? Charged()->quantity : 0; }
};

Request_Kind RequestKindOf(const Request_Price_Ask& ask, Save_Data* world);
// The analytics key of a kind ("harvest", "cutWood", ..., "upgrade", "rest").
const char* AnalyticsKey(Request_Kind kind);
// An upgrade is dealt at tier 0 or 1 for the group's upgrade target, and only a target with a
// building record can be priced: without one the request is a build.
bool IsPricedUpgrade(const Request_Price_Ask& ask, Save_Data* world);

// The price of a group's request of deck action Action; newcomer and explorer prices are the
// panel's own.
Request_Price PriceOf(Scriptable_Object_Holder& holder, const Request_Price_Ask& ask);
// Storage holds what the request charges (always, when it charges nothing).
bool IsPriceCovered(const Save_Data& world, const Request_Price& price);

// The builder's building when the caller gives none: the group's build target, else the site its
// first worker is waiting for.
Site_Node* BuilderBuilding(const Request_Price_Ask& ask);
// The build-order step for a building of that kind (decoration, farm, house; none of the three
// without a building).
int BuildOrderIndexOf(Scriptable_Object_Holder& holder, const Site_Node* building, bool isMarkCheck);
// A line of a design cost word; its currency read from the word.
Price_Line CostLine(const std::string& item, int quantity);

}  // namespace game
