#pragma once
// The building sites and farms of a world's layout, built in code: each site a Builder node with
// its priority entry, land detector, targeted switch, construction countdown, builders' stand
// slots and the obstacle of the finished building, and by kind its tiers (houses, buildings,
// farm buildings; the tier picture shows once built) or its bonus (decorations); each farm a
// group of Farmer plots with their fields, stand slots and a look per farm tier. Sites and farms
// live under the zone folder of their ring.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

struct BonusDecoration_Data;
class Object_Resources;
class Zone;

struct Site_Objects {
    static constexpr const char* kPlotTemplate = "Farm_Plot";
};

// Keeps a decoration's looks, made with it, alive as long as the decoration.
class Site_Looks : public eng::Component {
public:
    std::shared_ptr<BonusDecoration_Data> looks;
};

// Also sets the King's place of the layout as the point sites measure from. Returns the sites'
// nodes in the layout's order.
std::vector<Object_Resources*> BuildSitesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout,
                        const std::vector<eng::Ref<Zone>>& zones);

}  // namespace game
