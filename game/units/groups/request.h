#pragma once
// One request on its road, as two values. The deck makes a Request for a group; the bubble keeps
// it, its tap and the automatic order hand it to the request panel, which quotes it. Accepting
// makes an Order: the request with what the quote chose to work on. The King routes the order and
// the group takes it; a clearing that must come first keeps the order of the work that follows.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "game/foundation/deck_data.h"

namespace game {

class Object_Resources;
class Beast;
class Worker_Group;

using Resource_List = std::vector<eng::Ref<Object_Resources>>;
using Beast_List = std::vector<eng::Ref<Beast>>;

struct Request {
    Deck_Data::Data::Step step;
    eng::Ref<Worker_Group> worker_Group;
    int tier = -1;  // -1 none, 0 stone upgrade, 1 marble upgrade, 99 a builder's stump cleaning
    bool isGaveABirth = false;
    bool isTreasureHole = false;  // never set by the deck
    bool isCleanUpStump = false;
    int farmTier = -1;       // the held farm's tier, 1 for a free plot, 99 for none left
    bool isHealing = false;  // a heal, or a rest while the group is resting
    int beastLv = 1;         // 1 to 5, 99 the boss
    // Empty, "Need more land!" or "Need more farm!"; the bubble sets "[FORCE_NOT_ENOUGH]" when a
    // hinted request cannot be paid.
    std::string hint;
    bool isRepair = false;  // never set by the deck
    bool isUpgrade = false;
    bool isMarble = false;
};

// What an order asks of the work on its targets, as one value: the group takes it whole from the
// order, its work holder counts by it, the saved work row records it and a worker's cycle reads
// it from the group.
struct Order_Terms {
    bool isUpgrading = false;  // raising a building's tier
    bool isCleaning = false;   // clearing stumps
    int upgradeToTier = -1;    // the request's tier: -1 none, 0 stone, 1 marble
    int farmTier = -1;         // the request's farm tier

    // The building tier the upgrade reaches: 0 for an order without an upgrade.
    int TierAimed() const { return upgradeToTier + 1; }
    // A building of tier that still wants the upgrade is work left for this order.
    bool IsUpgradeLeft(bool isNeedUpgrade, int tier) const {
        return isUpgrading && isNeedUpgrade && tier < TierAimed();
    }
    bool operator==(const Order_Terms&) const = default;
};

// What an accepted order is, by the event that carries it.
enum class Order_Kind { Work, Hunt, Heal, Birth };

struct Order {
    Request request;
    Resource_List object_Resources;  // the targets
    Resource_List resAfterClean;     // built once the clearing in object_Resources is done
    Beast_List beasts;
    bool isUpgrading = false;
    bool isCleaning = false;
    bool isAutomaticAfterClean = false;

    Worker_Group* Group() const { return request.worker_Group.get(); }
    int UpgradeToTier() const { return request.tier; }
    int FarmTier() const { return request.farmTier; }
    Order_Terms Terms() const { return {isUpgrading, isCleaning, UpgradeToTier(), FarmTier()}; }
    // The same request's plain work on targets: no upgrade, no clearing, no tier (the build after
    // a clearing, every plot of a farm worked as one).
    Order Plain(Resource_List targets) const {
        Order plain;
        plain.request = request;
        plain.request.tier = -1;
        plain.object_Resources = std::move(targets);
        return plain;
    }
};

}  // namespace game
