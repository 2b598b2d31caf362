/*
 * Ages a unit's buffs and looks up its sibling parts. The per-frame update runs only while a buff
 * is held: adding one wakes it, and it sleeps again in the frame the last one ends.
 */
#include "game/unit_framework/base_object.h"

#include "game/foundation/debugger.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/unit_framework/object_movement.h"
#include "game/unit_framework/object_plate.h"

namespace game {

Object_Facing* Base_Object::m_ObjectFacing() { return Sibling(object_Facing); }
Object_Movement* Base_Object::m_ObjectMovement() { return Sibling(object_Movement); }
Object_Animation* Base_Object::m_ObjectAnimation() { return Sibling(object_Animation); }
Object_Plate* Base_Object::m_ObjectPlate() { return Sibling(object_Plate); }

void Base_Object::AddMoveSpeedBuff(float moveSpeedBonus, float seconds) {
    object_Buff.AddMoveSpeedBuff(moveSpeedBonus, seconds);
    // Set along with the wake, since an update that finds it false goes straight back to sleep.
    buffsHeld_ = true;
    WakeUpdates();
}

void Base_Object::AgeHeldBuffs() {
    object_Buff.TimePass(Debugger::GameDeltaTime());
    buffsHeld_ = !object_Buff.buffs.empty();
}

void Base_Object::OnUpdate() {
    AgeBuffs();
    if (!buffsHeld_) SleepUpdates();
}

}  // namespace game
