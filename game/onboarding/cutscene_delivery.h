#pragma once
// A cutscene worker that an acting walks onto a drop picks it up, carries it to the King and
// delivers it like a worker's delivery: one unit of the drop's currency onto the floor.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"

namespace game {

class Worker;
class Object_Plate;
class Object_Inventory;
class Resources_Drop;

class Cutscene_Delivery : public eng::Component, public Holder_Access {
public:
    static constexpr float kStoppingDistance = 0.1f;

    eng::Ref<Worker> worker;
    eng::Ref<Object_Plate> object_Plate;
    Drop_Type lastDropType = Drop_Type::wood;

    void OnCreate() override;
    // Takes the drop (which is destroyed at the end of the frame) and walks it to the unload point.
    void Delivery(Resources_Drop& resources_Drop);
    void OnReachDeliveryPosition();
    Object_Inventory* m_ObjectInventory();
};

}  // namespace game
