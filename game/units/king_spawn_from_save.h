#pragma once
// Re-creates the current world's saved workers in their groups when the world is ready, each
// with its uid, colour, sex, injury, farm and what it carried, and has each pick up what the
// catch-up of time away felled for it.
#include <string>

#include "engine/scene/component.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class King;
class Worker;

class King_Spawn_From_Save : public eng::Component, public Holder_Access {
public:
    // Called once by the King when the world is ready.
    void SpawnFromSave(King& king);

private:
    // The targets the catch-up worked on drop what they owe for the worker that had them under
    // way (ReLogin_ReOrder); it collects them and carries them home like any pickup.
    void PayCatchUpDrops(King& king);
    Worker* FindWorker(const std::string& uid);
};

}  // namespace game
