#pragma once
// The ring that marks an area of the map for a few game seconds whenever the request panel
// announces a hint area (the land a builder must clear, the spot a finger points at); a new
// area moves it and starts its seconds again.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Range_Hint : public eng::Component {
public:
    static constexpr float kShowSeconds = 4;  // game time
    static constexpr eng::Vec3 kScaleByRange{0.9f, 0.8f, 0.9f};

    float range = 0;
    eng::Ref<eng::Entity> obj;      // the ring picture that is scaled
    eng::Ref<eng::Entity> objMain;  // shown while the timer runs

    void OnCreate() override;
    void Request_Panel_onHintArea(eng::Vec3 center, float range, float lerpTimer);
    void SetRingByRange(eng::Vec3 center, float range, float timer);
    void SetRingByRange();

private:
    eng::Routine RingTimer(float timer);
    eng::RoutineHandle timerRoutine;
};

}  // namespace game
