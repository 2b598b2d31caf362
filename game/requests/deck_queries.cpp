/*
 * Answers the request deck's questions about the world by passing them on, and keeps no answers
 * itself. The King, the land, the upgrades and the site priorities are looked up anew in each call
 * that needs them, and a missing one gives false, 0 or null, so callers need no check of their
 * own. Those lookups dereference world_, which must therefore be set before they are used. Calls
 * on a given group go to the group or to the bubble component on its object.
 */
#include "game/requests/deck_queries.h"

#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/units/groups/worker_group.h"
#include "game/world/map_copper_gatherable.h"
#include "game/world/need_more_land.h"
#include "game/world/resource_priority.h"
#include "game/world/upgrade_controller.h"

namespace game {

bool Deck_Queries::IsNewcomerWaiting() {
    King* king = King::Of(*world_);
    return king && king->m_IsAlreadyHadNewcomerWorker();
}

bool Deck_Queries::IsWorkersFullCapacity() {
    King* king = King::Of(*world_);
    return king && king->IsWorkersFullCapacity();
}

void Deck_Queries::UpdateWorkerCount() {
    // Without a King there is nothing to count, and the call does nothing.
    if (King* king = King::Of(*world_)) king->UpdateWorkerCount();
}

int Deck_Queries::GetCurrentIAPWorkersCount() {
    King* king = King::Of(*world_);
    // A missing King gives 0, which a caller cannot tell from a King without such workers.
    return king ? king->GetCurrentIAPWorkersCount() : 0;
}

int Deck_Queries::GetCurrentMerchantWorkersCount() {
    King* king = King::Of(*world_);
    return king ? king->GetCurrentMerchantWorkersCount() : 0;
}

bool Deck_Queries::IsHadAvailableHouse(bool isMarkCheck) {
    King* king = King::Of(*world_);
    // Only isMarkCheck is the caller's choice; the size asked for is fixed to Small.
    return king && king->IsHadAvailableHouse(isMarkCheck, false, Object_Resources_Data::ObjectSize::Small);
}

bool Deck_Queries::IsHadAvailablePregnant(Worker_Group& wg) {
    King* king = King::Of(*world_);
    return king && king->IsHadAvailablePregnant(wg);
}

// Goes straight to the group, so it works without a King.
void Deck_Queries::RefreshWorkerStatus(Worker_Group& wg) { wg.RefreshWorkerStatus(); }

void Deck_Queries::MakeRoom(Worker_Group& wg) { wg.GoOutToTemporaryIdlePosition(); }

bool Deck_Queries::IsHadAvailableCutterResource(Worker_Group_Type type) {
    King* king = King::Of(*world_);
    return king && king->IsHadAvailableCutterResource(type);
}

// Any level of stone or marble, whatever its land.
bool Deck_Queries::IsHadAvailableStone(Worker_Group_Type type) {
    King* king = King::Of(*world_);
    return king && king->IsHadAvailableStone(type, false, -1);
}

bool Deck_Queries::IsHadAvailableMarble(Worker_Group_Type type) {
    King* king = King::Of(*world_);
    return king && king->IsHadAvailableMarble(type, false, -1);
}

bool Deck_Queries::IsHadAvailableStump() {
    King* king = King::Of(*world_);
    return king && king->IsHadAvailableStump();
}

bool Deck_Queries::IsStillHadFarm() {
    King* king = King::Of(*world_);
    return king && king->IsStillHadFarm();
}

// Read from a shared static flag, so neither a King nor world_ is needed.
bool Deck_Queries::IsMarbleGatherable() { return Map_Copper_Gatherable::isMarbleGatherable.get(); }

float Deck_Queries::GetDiscoveryPercentage() {
    King* king = King::Of(*world_);
    return king ? king->king_Discovery.GetDiscoveryPercentage() : 0;
}

bool Deck_Queries::IsHadAvailableBeast(int level) {
    King* king = King::Of(*world_);
    // The level is the caller's, while the second argument is fixed to false.
    return king && king->IsHadAvailableBeast(level, false);
}

int Deck_Queries::GetAvailableBeastCount(int level) {
    King* king = King::Of(*world_);
    return king ? king->GetAvailableBeastCount(level) : 0;
}

void Deck_Queries::CheckToRespawnBeast(int level) {
    if (King* king = King::Of(*world_)) king->CheckToRespawnBeast(level);
}

int Deck_Queries::CallBackDeadBeasts(int level, int atMost) {
    King* king = King::Of(*world_);
    return king ? king->CallBackDeadBeasts(level, atMost) : 0;
}

Site_Node* Deck_Queries::RequestNeedMoreLand(Base_Object* builder) {
    Need_More_Land* land = Need_More_Land::Of(*world_);
    // The second argument is fixed to true; a world without a Need_More_Land gives null.
    return land ? land->RequestNeedMoreLand(builder, true) : nullptr;
}

Site_Node* Deck_Queries::GetNextUpgrade() {
    Upgrade_Controller* upgrades = Upgrade_Controller::Of(*world_);
    return upgrades ? upgrades->GetNextUpgrade() : nullptr;
}

bool Deck_Queries::IsBubbleEnable(Worker_Group& wg) {
    // The bubble is sought on the group's own object; a group without one counts as not showing.
    const Worker_Group_Hover* bubble = wg.entity().GetComponent<Worker_Group_Hover>();
    return bubble && bubble->IsBubbleEnable();
}

void Deck_Queries::TurnOffHover(Worker_Group& wg) {
    if (Worker_Group_Hover* bubble = wg.entity().GetComponent<Worker_Group_Hover>()) bubble->TurnOffHover();
}

// Another static flag, shared and independent of world_.
bool Deck_Queries::IsSitesSorted() { return Resource_Priority::isSorted.get(); }

bool Deck_Queries::IsSiteWaitingForMaterial() {
    Resource_Priority* priority = Resource_Priority::Of(*world_);
    Need_More_Land* land = Need_More_Land::Of(*world_);
    // The priority component is required, the land is not: without land an empty target list is
    // passed and the check still runs, whereas without a Resource_Priority the answer is false.
    return priority && priority->IsDecorationWaitingForMaterial(land ? land->m_AlreadyTargetList() : std::vector<Site_Node*>{});
}

}  // namespace game
