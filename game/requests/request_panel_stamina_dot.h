#pragma once
// The request panel's row of stamina boxes: one slot per box of the group's maximum, the full
// ones filled, all coloured by the tier (green while fresh, yellow, red when exhausted). When an
// accepted request spends a box, the last full one plays its emptying.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/image.h"

namespace game {

class Request_Panel_Stamina_Dot : public eng::Component, public eng::WorldInstance<Request_Panel_Stamina_Dot> {
public:
    using eng::WorldInstance<Request_Panel_Stamina_Dot>::Of;  // Instance: the first one created
    static constexpr const char* kKey = "key";
    static constexpr int kKeyFull = 0;
    static constexpr int kKeyDeplete = 1;
    static constexpr int kLastGreenTier = 2;
    static constexpr int kYellowTier = 3;

    int stamina = 0, staminaMax = 0;  // last shown
    std::vector<eng::Ref<eng::Entity>> objDots;           // one per box slot
    std::vector<eng::Ref<eng::Image>> imgDotsFill;         // the filled face of each slot
    std::vector<eng::Ref<eng::Animator>> staminaDots;      // one per slot, int "key"
    eng::Vec3 normalScale{1, 1, 1};
    // A fill's face by tier: a sprite, or none for a plain rect, in a tint.
    struct Face {
        eng::SpritePtr sprite;
        eng::Color color = eng::Color::White();
    };
    Face staminaDotGreen, staminaDotYellow, staminaDotRed;

    void OnCreate() override { SetInstanceIfNone(); }

    // In a simulated pass (the row as it will be after an accept) the slots and fills stay as
    // they are; only the colour follows the tier.
    void ShowStaminaDot(int stamina, int staminaMax, int staminaTier, bool isFromSimulateStaminaDecease);
    // The last full box empties; nothing without slots.
    void DeplateStaminaDot();
};

}  // namespace game
