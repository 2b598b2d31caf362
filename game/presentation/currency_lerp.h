#pragma once
// A HUD counter of one currency: it counts up over a short time when the first flying icon of
// a grant lands and settles on the true storage amount when the last one lands. Spending shows
// at once. Amounts are shown as whole numbers, in full.
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"

namespace game {

class UI_Coin_Fly_Effect;
class Currency_Lerp_Helper;

class Currency_Lerp : public eng::Component, public Holder_Access {
public:
    static constexpr const char* kUnknown = "??";

    Currency_Type currencyType = Currency_Type::Wood;
    eng::Ref<Currency_Lerp_Helper> currency_Lerp_Helper;
    eng::Ref<eng::Text> m_Text;
    float lerpTimer = 0.6f;
    float currentLerpTimer = 0;
    eng::Curve lerpCurve = eng::Curve::Linear(0, 1, 1, 1);
    float currentAmount = 0;
    float targetAmount = 0;
    bool isQuestionShowable = false;

    UI_Coin_Fly_Effect* m_UICoinFlyEffect() const { return uiCoinFlyEffect.get(); }
    void m_UICoinFlyEffect(UI_Coin_Fly_Effect* effect) { uiCoinFlyEffect = effect; }

    void Increase(float amount);
    void Decrease(float amount);
    void ForceEndLerp(float amount);
    bool isCounting() const { return lerpCoroutine.IsRunning(); }

    void OnCreate() override;

private:
    void Bind(UI_Coin_Fly_Effect& effect);
    void OnFirstCoinArrived(float amount, bool isDouble);
    void OnLastCoinArrived(bool isDecrease);
    void SettleOnTrueAmount();
    void Show(float amount);
    eng::Routine LerpRoutine();

    eng::Ref<UI_Coin_Fly_Effect> uiCoinFlyEffect;
    eng::RoutineHandle lerpCoroutine;
};

}  // namespace game
