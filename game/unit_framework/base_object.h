#pragma once
// The body of every unit: it owns the unit's load, state and buffs and finds its sibling parts
// (facing, movement, animation, plate) on its own object at first use. The order part belongs to
// the unit kinds above the world map; they reach it through their own accessor.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/unit_framework/object_buff.h"
#include "game/unit_framework/object_inventory.h"
#include "game/unit_framework/object_state.h"

namespace game {

class Object_Facing;
class Object_Movement;
class Object_Animation;
class Object_Plate;

class Base_Object : public eng::Component, public Holder_Access {
public:
    Object_Facing* m_ObjectFacing();
    Object_Movement* m_ObjectMovement();
    Object_Animation* m_ObjectAnimation();
    Object_Plate* m_ObjectPlate();

    Object_Inventory& m_ObjectInventory() { return object_Inventory; }
    Object_State& m_ObjectState() { return object_State; }
    const Object_Buff& m_ObjectBuff() const { return object_Buff; }
    void AddMoveSpeedBuff(float moveSpeedBonus, float seconds);

    // The per-frame step: buffs age in game time. A body with none leaves the pass till given one.
    void OnUpdate() override;
    // A node this unit struck dropped pickups: the node tells its striker at once. A worker
    // claims the free ones; other bodies take none.
    virtual void OnStruckNodeDropped(const eng::Component& /*node*/) {}

protected:
    // Every worker asks each frame, and most hold no buff: the test is made at the caller.
    void AgeBuffs() {
        if (buffsHeld_) AgeHeldBuffs();
    }
    // A sibling found once and kept; a missing one is looked for again next time.
    template <class T>
    T* Sibling(eng::Ref<T>& cache) {
        if (!cache) cache = entity().GetComponent<T>();
        return cache.get();
    }

private:
    void AgeHeldBuffs();

    Object_Buff object_Buff;
    eng::Ref<Object_Facing> object_Facing;
    eng::Ref<Object_Movement> object_Movement;
    Object_Inventory object_Inventory;
    Object_State object_State;
    eng::Ref<Object_Animation> object_Animation;
    eng::Ref<Object_Plate> object_Plate;
    // !object_Buff.buffs.empty(), kept last: at byte 192 of a line-aligned unit, so a worker's
    // per-frame step finds it on the line of its own first fields and never reads the buffs'.
    bool buffsHeld_ = false;
};

}  // namespace game
