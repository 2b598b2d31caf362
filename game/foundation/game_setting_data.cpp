/*
 * Chooses a house's healing time by size first and then by tier, passing the three values of that
 * size to ByHouseTier in level order.
 */
#include "game/foundation/game_setting_data.h"

namespace game {

// Whatever IsSmall rejects takes the large values, so no size is left out.
float GameSettingData::GetHealTimer(const House_Facts& house) const {
    return house.IsSmall() ? ByHouseTier(house.tier, smallHouseHealTimePerWorkerLv1, smallHouseHealTimePerWorkerLv2,
                                         smallHouseHealTimePerWorkerLv3)
                           : ByHouseTier(house.tier, largeHouseHealTimePerWorkerLv1, largeHouseHealTimePerWorkerLv2,
                                         largeHouseHealTimePerWorkerLv3);
}

}  // namespace game
