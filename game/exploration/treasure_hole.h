#pragma once
// A treasure hole on the map: a node only the explorer digs. A tap on it opens the explorer's
// request; dug out, it shows the open hole for good (its node's saved record keeps it so).
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/units/exploration_places.h"

namespace game {

class Treasure_Hole : public Treasure_Hole_Base {
public:
    eng::Ref<eng::Entity> objSearchIconHover;  // shown over a hole not dug yet

    void HideSearchIconHover() override;
};

}  // namespace game
