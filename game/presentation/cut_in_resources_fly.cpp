/*
 * Throws one icon from a start element to a target by raising onFly, and raises onResourcesFlyEnd
 * when a bound effect of the same currency reports its last arrival there. Effects are bound as
 * they announce themselves, and newEndPos links a throw to its arrival.
 */
#include "game/presentation/cut_in_resources_fly.h"

#include "engine/ui/ui_rect.h"

namespace game {

UI_Coin_Fly_Effect::OnFly Cut_In_Resources_Fly::onFly;
Cut_In_Resources_Fly::NoArg Cut_In_Resources_Fly::onResourcesFlyEnd;

void Cut_In_Resources_Fly::OnCreate() {
    Listen(UI_Coin_Fly_Effect::onInit, [this](UI_Coin_Fly_Effect* effect) {
        if (effect && !effect->IsCurrencyNull() && effect->GetCurrencyType() == currency_Type) Bind(*effect);
    });
}

void Cut_In_Resources_Fly::Bind(UI_Coin_Fly_Effect& effect) {
    uiCoinFlyEffect = &effect;
    // A later effect rebinds the marker; the earlier subscription stays.
    Listen(effect.onLastUICoinFlyEffectArrived, [this](float, bool, eng::Entity* target, bool) {
        // Flights of this currency to other places end in the same event, so the target must
        // match; before the first throw nothing is announced.
        if (newEndPos && newEndPos.get() == target) onResourcesFlyEnd.Invoke();
    });
}

void Cut_In_Resources_Fly::ThrowResourcesTo(eng::Entity& target) {
    // Stored before onFly is raised, so even an arrival reported within that call would match.
    newEndPos = &target;
    eng::Entity& from = startPos ? *startPos : entity();
    std::optional<eng::UIPlacement> p = eng::PlacementOf(from);
    // An element without a UI placement throws from screen point (0, 0).
    const eng::Vec2 screen = p ? p->screenRect().center() : eng::Vec2{};
    onFly.Invoke({.pos = {screen.x, screen.y, 0},
                  .amount = 1,
                  .currencyType = currency_Type,
                  .newEndPos = &target,
                  .isDecrease = true,
                  .isScaleDown = true});
}

}  // namespace game
