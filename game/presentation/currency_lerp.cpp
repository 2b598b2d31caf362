/*
 * Drives a HUD counter's text from coin-fly events. The counter binds to the first effect of its
 * own currency that announces itself and ignores later ones. The first arrival starts a count
 * towards a raised target; the last arrival replaces the count with the amount the helper reads
 * from storage. Settling goes through ForceEndLerp, which leaves the current and target amounts
 * equal.
 */
#include "game/presentation/currency_lerp.h"

#include "engine/core/format.h"
#include "engine/scene/entity.h"
#include "game/foundation/inventory.h"
#include "game/foundation/save.h"
#include "game/presentation/currency_lerp_helper.h"
#include "game/foundation/debugger.h"
#include "game/foundation/world_signals.h"
#include "game/presentation/ui_coin_fly_effect.h"

namespace game {

void Currency_Lerp::OnCreate() {
    // The effect binds before a new game's world record exists: without this the first grant
    // counted up from 0 instead of from the amount shown.
    Listen(World_Signals::onInit, [this] { SettleOnTrueAmount(); });
    Listen(Inventory::onUseResource, [this] {
        if (uiCoinFlyEffect && !uiCoinFlyEffect->IsCurrencyNull()) SettleOnTrueAmount();
    });
    Listen(UI_Coin_Fly_Effect::onInit, [this](UI_Coin_Fly_Effect* effect) {
        if (uiCoinFlyEffect || !effect || effect->IsCurrencyNull() || effect->GetCurrencyType() != currencyType) return;
        Bind(*effect);
        if (currency_Lerp_Helper) SettleOnTrueAmount();
    });
}

void Currency_Lerp::Bind(UI_Coin_Fly_Effect& effect) {
    uiCoinFlyEffect = &effect;
    Listen(effect.onFirstUICoinFlyEffectArrived,
           [this](float amount, bool isDouble, eng::Entity*, bool) { OnFirstCoinArrived(amount, isDouble); });
    Listen(effect.onLastUICoinFlyEffectArrived,
           [this](float, bool, eng::Entity*, bool isDecrease) { OnLastCoinArrived(isDecrease); });
}

// A doubled grant of 10 raises the target by 20.
void Currency_Lerp::OnFirstCoinArrived(float amount, bool isDouble) { Increase(isDouble ? amount * 2 : amount); }

void Currency_Lerp::OnLastCoinArrived(bool isDecrease) {
    // A flight that counts down does not settle the counter here.
    if (!uiCoinFlyEffect || uiCoinFlyEffect->IsCurrencyNull() || isDecrease) return;
    SettleOnTrueAmount();
}

void Currency_Lerp::SettleOnTrueAmount() {
    if (!uiCoinFlyEffect || !currency_Lerp_Helper) return;
    ForceEndLerp(currency_Lerp_Helper->GetLastestCurrency(uiCoinFlyEffect->GetCurrencyType()));
}

void Currency_Lerp::Increase(float amount) {
    // A grant landing in mid-count first jumps to the old target, so no part of the earlier grant
    // is lost: shown 22, target 30 and a new 5 give a count from 30 to 35.
    ForceEndLerp(targetAmount);
    targetAmount += amount;
    // On an inactive object the target is raised but no count starts, so the text keeps the old
    // amount until a later call shows a new one.
    if (!entity().activeInHierarchy()) return;
    StopRoutine(lerpCoroutine);
    lerpCoroutine = StartRoutine(LerpRoutine());
}

void Currency_Lerp::Decrease(float amount) {
    // The amount is the new total, not a difference: Decrease(40) shows 40.
    targetAmount = amount;
    ForceEndLerp(amount);
}

void Currency_Lerp::ForceEndLerp(float amount) {
    StopRoutine(lerpCoroutine);
    lerpCoroutine = {};
    Show(amount);
    currentAmount = targetAmount = amount;
}

void Currency_Lerp::Show(float amount) {
    if (!m_Text) return;
    Save* save = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_Save() : nullptr;
    // Without a save the icon counts as seen, so a zero amount is shown as 0 and not as the
    // unknown mark.
    const bool seen = !save || save->IsIconSeen(currencyType);
    if (amount <= 0 && isQuestionShowable && !seen) m_Text->text = kUnknown;
    else m_Text->text = eng::FormatFixed(amount, 0);
}

eng::Routine Currency_Lerp::LerpRoutine() {
    currentLerpTimer = 0;
    while (currentLerpTimer < lerpTimer) {
        // Each step moves by a share of what is left, so the count lands only at the end.
        const float step = (targetAmount - currentAmount) / lerpTimer;
        const float dt = Debugger::GameDeltaTime();
        currentLerpTimer += dt;
        // With the default flat curve, 60 left to count, lerpTimer 0.6 and a frame of 0.06 s, step
        // is 100 and this frame adds 6.
        currentAmount += step * lerpCurve.Evaluate(currentLerpTimer / lerpTimer) * dt;
        Show(currentAmount);
        co_await eng::NextFrame{};
    }
    // The gap never closes fully in the loop, so the exact target is written here; with a bound
    // effect and a helper the stored amount then replaces it.
    Show(targetAmount);
    if (uiCoinFlyEffect && !uiCoinFlyEffect->IsCurrencyNull()) SettleOnTrueAmount();
    lerpCoroutine = {};
    co_await eng::NextFrame{};
}

}  // namespace game
