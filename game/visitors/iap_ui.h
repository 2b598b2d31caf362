#pragma once
// The shop's button on the HUD: its tap opens the shop (no tap block), its condition shows it once
// the feature "iap" is unlocked, and its badge counts the offers not seen yet.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/base_alert.h"
#include "game/presentation/base_button.h"

namespace game {

class IAP_UI : public Base_Button {
public:
    using NoArg = eng::StaticEvent<>;
    static NoArg onIAPButtonTap;
    void OnButtonTap() override { onIAPButtonTap.Invoke(); }
};

class IAP_Button_Condition : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::Entity> objIAPButton;
    void OnCreate() override;
    void Refresh();
};

class IAP_Button_Alert : public Base_Alert {
public:
    using Base_Alert::Base_Alert;
    void SetUp() override;
};

}  // namespace game
