#pragma once
// A destination inside a panel (a counter there) that takes over the flies of its currency
// while it is enabled, and the marker of the fallback destination used while a currency's own
// place in the bar is hidden.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/shared_types.h"

namespace game {

class Currency_Lerp;

class UI_Coin_Fly_Target : public eng::Component {
public:
    // (currency, where icons land or null when the target was disabled, the target)
    using OnUICoinFlyTargetActive = eng::StaticEvent<Currency_Type, eng::UIRect*, UI_Coin_Fly_Target*>;
    static OnUICoinFlyTargetActive onUICoinFlyTargetActive;

    Currency_Type currencyType = Currency_Type::Wood;
    eng::Ref<eng::UIRect> endPos;
    eng::Ref<Currency_Lerp> currencyLerp;
    bool isNotForChangeUIFlyPosition = false;

    Currency_Lerp* m_CurrencyLerp() const { return currencyLerp.get(); }

    void OnEnable() override {
        if (!isNotForChangeUIFlyPosition) onUICoinFlyTargetActive.Invoke(currencyType, endPos.get(), this);
    }
    void OnDisable() override {
        if (!isNotForChangeUIFlyPosition) onUICoinFlyTargetActive.Invoke(currencyType, nullptr, this);
    }
};

class UI_Coin_Fly_Collapse_Target : public eng::Component {};

}  // namespace game
