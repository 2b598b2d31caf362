/*
 * Fades the bar's fill in by its alpha, stopping once timeCount has reached duration; equal
 * defaults skip it.
 */
#include "game/units/framework/base_hp_hud.h"

#include "engine/scene/world.h"

namespace game {

void Base_HP_HUD::OnUpdate() {
    if (timeCount >= duration || duration <= 0) return;
    timeCount += world().time().deltaTime / duration * 2;
    if (imgHpFill) imgHpFill->color.a = timeCount > duration ? 1 : timeCount + 0.1f;
}

}  // namespace game
