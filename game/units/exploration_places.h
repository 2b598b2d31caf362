#pragma once
// The special places besides the dungeon as the explorer and the request panel see them: the
// portal's switches, the museum's ruins and the treasure holes. The exploration layer's places
// derive these; the explorer only calls them.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/world_instance.h"
#include "game/units/dungeon_base.h"

namespace game {

class Worker;

class Portal_Base : public eng::Component {
public:
    // Seen, not being worked and an idle explorer exists; otherwise it shows its own toast.
    virtual bool IsTapable() = 0;
    // Takes the explorer over to work the portal; the end comes through its OnFinishOrder.
    virtual void ExplorerTakedownNow(Worker& explorer) = 0;
};

// The museum publishes itself as the scene's one museum.
class Museum_Base : public eng::Component, public eng::WorldInstance<Museum_Base> {
public:
    using eng::WorldInstance<Museum_Base>::Of;
    // Where an explorer unloads a find.
    virtual eng::Vec3 m_DeliveryPosition() const = 0;
    virtual void RefreshBubble() = 0;
    // Takes the explorer over to uncover the ruins; the end comes through its OnFinishOrder.
    virtual void ExplorerTakedownNow(Worker& explorer) = 0;
};

class Treasure_Hole_Base : public eng::Component {
public:
    virtual void HideSearchIconHover() = 0;
};

}  // namespace game
