/*
 * Keeps at most one healing routine per component: a new start replaces the callback, the rate and
 * the running routine, so an interrupted heal does not call back.
 */
#include "game/units/beasts/beast_regeneration.h"

#include "game/foundation/debugger.h"
#include "game/units/beasts/beast.h"
#include "game/unit_framework/base_hp_hud.h"

namespace game {

void Beast_Regeneration::StartRegen(std::function<void()> callback, float multiplier) {
    regenCallback = std::move(callback);
    regenSpeedMultiplier = multiplier;
    StopRoutine(regenCoroutine);
    regenCoroutine = StartRoutine(Regen());
}

eng::Routine Beast_Regeneration::Regen() {
    co_await eng::NextFrame{};
    Beast* b = beast.get();
    if (!b) co_return;
    if (auto* hud = b->beast_HUD.get()) hud->ShowHpHUD(true);
    // The beast is fetched again after each wait, as it may be gone by then; in that case the
    // callback is skipped.
    while ((b = beast.get()) && !b->m_IsFullyHeal()) {
        b->Heal(Debugger::GameDeltaTime() * regenSpeedMultiplier);
        co_await eng::NextFrame{};
    }
    if (!b) co_return;
    if (auto* hud = b->beast_HUD.get()) hud->ShowHpHUD(false);
    if (regenCallback) regenCallback();
}

}  // namespace game
