#pragma once
// A tap on the King puts what the workers brought home into storage: the HUD's upper bar opens
// (the first time for good), icons fly from the King to the counters, a sound plays and the
// pile counters start again. While automatic ordering is on, the King collects by himself on the
// one-second tick.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class King_Sprite_Changer;

class King_Tap : public eng::Component, public Holder_Access {
public:
    using OnTapEvent = eng::StaticEvent<>;
    static OnTapEvent onTapEvent;                    // a collection has run
    static OnTapEvent onAdditionalCurrencyTapEvent;  // tapped with more than food on the floor
    // Set by the away-income panel (visitors) while it exists: whether its pile waits on the King,
    // and opening it. Unset, a tap collects the floor as if no pile waited.
    static eng::Static<std::function<bool()>> pileShown;
    static eng::Static<std::function<void()>> openPanel;

    static constexpr int kMaxTransfer = 1000000;
    static constexpr float kClosedBarWait = 0.15f;  // s for the upper bar to slide in first
    static constexpr int kWaitFrames = 6;
    // The pile icons of the holder's fly sprites.
    enum Fly_Icon { kCarrot = 0, kMeat = 1, kTomato = 2, kStone = 3, kWood = 4 };

    int delayCount = 0;  // ticks gathered towards the next automatic collection
    eng::Ref<eng::Camera> m_camera;
    eng::Ref<King_Sprite_Changer> king_Sprite_Changer;

    void OnCreate() override;
    void Touch_Tap_onKingTap(eng::Entity* tapped);
    void One_Second_Coroutine_onOneSecondPass();
    // Moves the whole floor into storage and flies what moved to the HUD.
    void OnTap();

private:
    eng::Routine Collect();
    eng::Camera* Camera();
    void FlyPile(int pileCount, Fly_Icon icon, Currency_Type currency, eng::Vec3 from);
};

}  // namespace game
