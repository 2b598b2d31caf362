/*
 * Turns a drop into a load for the worker: the plate shows its sprite, one unit is stored, the
 * worker is sent to the unload point, and arrival puts the load on the floor. lastDropType carries
 * the drop's kind across the walk.
 */
#include "game/onboarding/cutscene_delivery.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "game/foundation/design_items.h"
#include "game/unit_framework/object_inventory.h"
#include "game/unit_framework/object_plate.h"
#include "game/units/worker_command.h"
#include "game/units/worker.h"
#include "game/world/resources_drop.h"

namespace game {

void Cutscene_Delivery::OnCreate() {
    // References assigned beforehand are kept. The worker is resolved first because the plate is
    // taken from it.
    if (!worker) worker = entity().GetComponent<Worker>();
    if (!object_Plate && worker) object_Plate = worker->m_ObjectPlate();
}

Object_Inventory* Cutscene_Delivery::m_ObjectInventory() { return worker ? &worker->m_ObjectInventory() : nullptr; }

void Cutscene_Delivery::Delivery(Resources_Drop& resources_Drop) {
    Worker* w = worker.get();
    const Resources_Drop_Data* data = resources_Drop.resources_Drop_Data();
    // Without a worker or drop data nothing is touched, and the drop stays in the world.
    if (!w || !data) return;
    if (object_Plate) {
        const float s = resources_Drop.plateScale;
        object_Plate->TurnOn(world().Service<eng::SpriteLibrary>().Find(resources_Drop.GetSpriteFromSpriteRenderer()),
                             {s, s, s});
    }
    // One unit, whatever the drop held: the intro's gift is counted apart.
    if (Object_Inventory* load = m_ObjectInventory()) load->StoreResource(1, data->currency_Type);
    // Copied now because the arrival callback has no drop to ask.
    lastDropType = data->drop_Type;
    const eng::Vec3 unload = w->GetUnloadTransform();
    // Earlier work ends first, so the walk is the last order given.
    w->StopAllWork();
    if (Worker_Command* command = w->m_ObjectCommand())
        command->OrderToMove(unload, [this] { OnReachDeliveryPosition(); }, kStoppingDistance);
    world().Destroy(resources_Drop.entity());
}

void Cutscene_Delivery::OnReachDeliveryPosition() {
    if (Worker* w = worker.get()) w->PutLoadOnFloor(lastDropType, Worker_Group_Type::Woodcutter);
}

}  // namespace game
