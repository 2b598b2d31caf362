#include "game/requests/deck_queries.h"

#include "game/world/map_copper_gatherable.h"
#include "game/world/need_more_land.h"
#include "game/world/resource_priority.h"
#include "game/world/upgrade_controller.h"

namespace game {

bool Deck_Queries::IsMarbleGatherable() { return Map_Copper_Gatherable::isMarbleGatherable.get(); }

Site_Node* Deck_Queries::RequestNeedMoreLand(Base_Object* builder) {
    Need_More_Land* land = Need_More_Land::Get();
    return land ? land->RequestNeedMoreLand(builder, true) : nullptr;
}

Site_Node* Deck_Queries::GetNextUpgrade() {
    Upgrade_Controller* upgrades = Upgrade_Controller::Get();
    return upgrades ? upgrades->GetNextUpgrade() : nullptr;
}

bool Deck_Queries::IsSitesSorted() { return Resource_Priority::isSorted.get(); }

}  // namespace game
