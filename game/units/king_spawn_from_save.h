#pragma once
// Re-creates the current world's saved workers in their groups when the world is ready, each
// with its uid, colour, sex, injury, farm and what it carried.
#include "engine/scene/component.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class King;

class King_Spawn_From_Save : public eng::Component, public Holder_Access {
public:
    // Called once by the King when the world is ready.
    void SpawnFromSave(King& king);
};

}  // namespace game
