#include "game/unit_framework/object_facing.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "game/foundation/game_settings.h"

namespace game {

void Object_Facing::FacingToDirection(eng::Vec2 pos) {
    const bool none = currentPosForFacing.x == 0 && currentPosForFacing.y == 0;
    if (!none) {
        const Game_Settings* s = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameSettings() : nullptr;
        const float check = s ? s->gameSettingData.facingDistanceCheck : 0;
        if (std::abs(currentPosForFacing.x - pos.x) <= check) return;
    }
    currentPosForFacing = pos;
    if (!spriteRenderer) return;
    const bool toTheRight = transform().position().x < pos.x;
    spriteRenderer->flipX = toTheRight ? isReverseFacing : !isReverseFacing;
}

}  // namespace game
