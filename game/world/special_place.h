#pragma once
// Marks a map node as one of the special places the explorer works (a dungeon, a treasure hole,
// the museum's ruins, a portal switch), so the map's own queries can tell them from the nodes the
// groups work. What each place does is the exploration layer's.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "game/world/world_layout.h"

namespace game {

class Special_Place : public eng::Component {
public:
    Special_Place_Kind kind = Special_Place_Kind::TreasureHole;

    // Whether the entity carries a special place of that kind.
    static bool Is(const eng::Entity& e, Special_Place_Kind kind) {
        const auto* place = e.GetComponent<Special_Place>();
        return place && place->kind == kind;
    }
};

}  // namespace game
