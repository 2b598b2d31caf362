#pragma once
// Stand slots around a work target: a worker takes a free active slot at random and gives it
// back when it leaves. Action_Positions is the units' base; a node's slots are its subclass.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Action_Positions : public eng::Component {
public:
    std::vector<eng::Ref<eng::Entity>> actionPositions;  // every slot, in a fixed order
    std::vector<eng::Ref<eng::Entity>> usedPositions;
    eng::Vec3 lastPosition;  // of the slot last handed out

    // A random free slot whose object is active, now in use; null, logged, when none is free.
    eng::Entity* GetActionPosition();
    // The slot at index, or a random one of all slots for -1; null outside the slots.
    eng::Entity* GetActionPositionIndex(int index);
    void ReturnActionPosition(eng::Entity* slot);
    bool IsAllPositionUnused() const { return usedPositions.empty(); }

private:
    bool IsUsed(const eng::Entity* slot) const;
};

class Object_Resources_Action_Position : public Action_Positions {};

}  // namespace game
