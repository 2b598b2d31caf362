/*
 * Prices a house's bed upgrade and carries it out. The quote takes price, beds and time from the
 * house and asks the King for an idle builder; the execution asks for the builder again, then pays
 * and lets the house start.
 */
#include "game/requests/bed_upgrade_action.h"

#include <cmath>
#include <string>

#include "game/foundation/game_database.h"
#include "game/foundation/save_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/king.h"
#include "game/world/house_healing_upgrade.h"

namespace game {
namespace {

bool IsBuilderFree(const Village& village) {
    return village.king && village.king->GetIdleWorkerGroup(Worker_Group_Type::Builder,
                                                            {.noneHurt = true, .staminaLeft = true});
}

}  // namespace

Bed_Upgrade_Quote QuoteBedUpgrade(House_Healing_Upgrade& house, const Village& village) {
    Bed_Upgrade_Quote quote;
    // Fractions are dropped in the player's favour: a cost of 12.7 becomes 12 gems.
    quote.cost = static_cast<int>(std::floor(house.GetUpgradeCost()));
    quote.currency = Currency_Type::Gem;
    quote.bedsAfter = house.GetCapacityAfterUpgrade();
    quote.seconds = house.GetUpgradeTimer();
    quote.isOpen = IsBuilderFree(village);
    const Game_Database* db = village.holder ? village.holder->m_GameDatabase() : nullptr;
    const std::string gem = db ? db->gemData.title : std::string("Gem");
    if (village.world)
        quote.Cover(village.world->inventory, "Need " + std::to_string(quote.cost) + " " + gem);
    // Set after Cover, so the missing builder is the refusal that stands.
    if (!quote.isOpen) quote.refusal = Bed_Upgrade_Quote::kBuilderNotFree;
    return quote;
}

bool ExecuteBedUpgrade(const Bed_Upgrade_Quote& quote, House_Healing_Upgrade& house, const Village& village) {
    // Payment comes last in the chain, so a missing builder or world ends it before gems are
    // taken.
    if (!IsBuilderFree(village) || !village.world || !PayQuote(quote, village.world->inventory)) return false;
    house.OnRequestAccepted();
    return true;
}

}  // namespace game
