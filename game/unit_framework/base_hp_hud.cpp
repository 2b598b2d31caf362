#include "game/unit_framework/base_hp_hud.h"

#include "engine/scene/world.h"

namespace game {

void Base_HP_HUD::OnStart() {
    started_ = true;
    // The first step falls in the start frame, as the first per-frame step would.
    if (IsFading()) StartRoutine(Fade(true));
}

void Base_HP_HUD::OnEnable() {
    // Switching off stops the routine; switched on again, the fade goes on from the next frame.
    if (started_ && IsFading()) StartRoutine(Fade(false));
}

eng::Routine Base_HP_HUD::Fade(bool stepNow) {
    if (!stepNow) co_await eng::NextFrame{};
    while (IsFading()) {
        timeCount += world().time().deltaTime / duration * 2;
        if (imgHpFill) imgHpFill->color.a = timeCount > duration ? 1 : timeCount + 0.1f;
        co_await eng::NextFrame{};
    }
}

}  // namespace game
