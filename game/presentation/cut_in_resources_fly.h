#pragma once
// Marker on a HUD currency place: the coin-fly effect of the same currency lands there by
// default, and it can throw one icon of its currency from its own position to a target and
// announce the arrival.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/shared_types.h"
#include "game/presentation/ui_coin_fly_effect.h"

namespace game {

class Cut_In_Resources_Fly : public eng::Component {
public:
    using NoArg = eng::StaticEvent<>;

    static UI_Coin_Fly_Effect::OnFly onFly;
    static NoArg onResourcesFlyEnd;

    eng::Ref<eng::Entity> startPos;
    Currency_Type currency_Type = Currency_Type::Wood;
    eng::Ref<UI_Coin_Fly_Effect> uiCoinFlyEffect;
    eng::Ref<eng::Entity> newEndPos;  // target of the last throw; kept after the arrival

    Currency_Type m_CurrencyType() const { return currency_Type; }

    void ThrowResourcesTo(eng::Entity& target);
    // The request panel's throw request.
    void Request_Panel_onThrowResources(eng::Entity& target, Currency_Type c) {
        if (c == currency_Type) ThrowResourcesTo(target);
    }

    void OnCreate() override;

private:
    void Bind(UI_Coin_Fly_Effect& effect);
};

}  // namespace game
