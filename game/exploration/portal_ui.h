#pragma once
// The world button of the lower bar, its red badge and the rule that shows it. The button opens
// the travel panel without a tap block of its own (the panel blocks as it answers); the badge
// shows while some unlocked or restored world has not been seen in the panel; the button shows
// once the portal feature is unlocked.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/base_alert.h"
#include "game/presentation/base_button.h"

namespace game {

class Portal_UI : public Base_Button {
public:
    using NoArg = eng::StaticEvent<>;
    static NoArg onWorldButtonTap;

    void OnButtonTap() override { onWorldButtonTap.Invoke(); }
};

class Portal_Alert : public Base_Alert {
public:
    using Base_Alert::Base_Alert;
    void SetUp() override;
    void Portal_Inventory_onSeenChange(int unseenCount);
};

class Portal_Button_Condition : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::Entity> objButton;

    void OnCreate() override;
    void Refresh();
};

}  // namespace game
