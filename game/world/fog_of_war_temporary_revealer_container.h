#pragma once
// On an actor: its settings for temporary fog and the pooled revealer it holds while temporary
// fog is on. TurnOn of the utilities adds it, takes and gives back the revealer.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Fog_Of_War_Temporary_Revealer;

class Fog_Of_War_Temporary_Revealer_Container : public eng::Component {
public:
    static constexpr float kDefaultScale = 70;

    float scale = kDefaultScale;
    float revealPerSec = 1;  // seconds between passes
    bool isRevealTree = true;
    eng::Ref<Fog_Of_War_Temporary_Revealer> fog_Of_War_Temporary_Revealer;
    bool isStayStill = false;

    // Both do nothing without a revealer.
    void TemporaryReveal(eng::Entity* followObj, bool isNotTurnOffObjsRevealer);
    void TurnOff();
};

struct Fog_Of_War_Temporary_Revealer_Ultilities {
    // On: a container (scale taken when above 0) and a pooled revealer for the actor, started at
    // once. Off: the revealer is turned off and given back to the pool.
    static void TurnOn(eng::Entity& actor, bool isTurnOnTemporaryFoW, float scale, bool isNotTurnOffObjsRevealer);
};

}  // namespace game
