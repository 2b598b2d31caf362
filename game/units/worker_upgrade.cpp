// A builder's walk to a house whose beds he upgrades: to a free slot round the house, or to the
// house itself when every slot is taken, so the upgrade never waits on a walk that never starts.
#include "game/presentation/camera_follow_target.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_tick.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_action_position.h"

namespace game {

void Worker::GoToUpgrade(BuilderUpgradeCallback arrived, Object_Resources* house) {
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world())) camera->LerpToAndFollowTarget(&entity(), true, true);
    if (Worker_Tick* tick = entity().GetComponent<Worker_Tick>()) tick->Show();
    builderUpgradeMovingCallback = std::move(arrived);
    targetToUpgradeBuilding = house;
    Worker_Command* command = m_ObjectCommand();
    if (!command || !house) return;
    auto* slots = house->entity().GetComponent<Object_Resources_Action_Position>();
    if (slots && slots->HasFreeActionPosition())
        command->OrderToMove(nullptr, slots, [this] { OnReachBuildingToUpgrade(); }, kWalkStoppingDistance);
    else
        command->OrderToMove(house->transform().position(), [this] { OnReachBuildingToUpgrade(); }, kWalkStoppingDistance);
}

void Worker::OnReachBuildingToUpgrade() {
    Object_Resources* house = targetToUpgradeBuilding.get();
    if (BuilderUpgradeCallback arrived = std::move(builderUpgradeMovingCallback)) {
        builderUpgradeMovingCallback = nullptr;
        arrived(house);
    }
}

}  // namespace game
