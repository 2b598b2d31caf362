/*
 * Flips a unit's sprite towards a point and remembers the last point that made a difference. Both
 * ways in first release the walker on record and then try the point, so a walker that skips its
 * calls hears of any newcomer.
 */
#include "game/unit_framework/object_facing.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "game/foundation/game_settings.h"
#include "game/unit_framework/object_movement.h"

namespace game {

void Object_Facing::FacingToDirection(eng::Vec2 pos) {
    LetWalkerGo();
    Take(pos);
}

bool Object_Facing::FaceCorner(eng::Vec2 corner, Object_Movement& walker) {
    LetWalkerGo();
    Take(corner);
    // A corner at exactly (0, 0) reads as none taken, so the walker is not recorded and goes on
    // calling.
    if (!Ignores(corner)) return false;
    walker_ = &walker;
    return true;
}

bool Object_Facing::Ignores(eng::Vec2 pos) {
    if (currentPosForFacing.x == 0 && currentPosForFacing.y == 0) return false;  // none taken yet
    const Game_Settings* s = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameSettings() : nullptr;
    const float check = s ? s->gameSettingData.facingDistanceCheck : 0;
    return std::abs(currentPosForFacing.x - pos.x) <= check;
}

void Object_Facing::Take(eng::Vec2 pos) {
    if (Ignores(pos)) return;
    currentPosForFacing = pos;
    if (!spriteRenderer) return;
    // A point straight above or below counts as left.
    const bool toTheRight = transform().position().x < pos.x;
    spriteRenderer->flipX = toTheRight ? isReverseFacing : !isReverseFacing;
}

void Object_Facing::LetWalkerGo() {
    if (Object_Movement* m = walker_.get()) m->CornerFacingLost();
    walker_.reset();
}

}  // namespace game
