/*
 * Starts a world's progress over by assigning a default-built record, so two fields wait in locals
 * meanwhile and the scalars with other starting values are set afterwards.
 */
#include "game/foundation/save_data.h"

namespace game {

void Save_Data::NewWorldInitialize(int freeStamina) {
    const int keptWorld = world;
    std::string keptHouse = std::move(firstHouseBuiltUID);
    *this = Save_Data{};
    world = keptWorld;
    firstHouseBuiltUID = std::move(keptHouse);
    lastEnabledZone = kNewWorldZone;
    farestDistance = kNewWorldFarestDistance;
    lastNotChooseType = Worker_Group_Type::Null;
    lastChooseType = Worker_Group_Type::Null;
    freeStaminaRequest = freeStamina;
    rewardedRequestCooldown = -1;
}

}  // namespace game
