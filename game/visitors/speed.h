#pragma once
// Turns the world's timed speed multipliers and the shop's speed boost into the game-speed
// factor, counts the multipliers down on the engine's frame time (not on the factor, so a
// multiplier does not shorten itself; stopped while a rewarded video plays), and drives the HUD
// badge: the sum of the multipliers and the bar of the one that ends first. With none it sleeps
// off the update pass; a change of the multipliers and the world's start wake it.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Speed : public eng::Component, public Holder_Access, public eng::WorldInstance<Speed> {
public:
    using eng::WorldInstance<Speed>::Of;

    eng::Ref<eng::Image> imgFillAmount;
    eng::Ref<eng::Entity> objWisemanSpeedHUD;
    eng::Ref<eng::Text> txtSpeedMultiplier;

    // The factor's extra: the multipliers' sum, and the boost's factor less 1 while it is on.
    // The boost's toggle calls it after switching.
    void SpeedCalculate();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Speed_Inventory_onSpeedMultiplierChange();
};

}  // namespace game
