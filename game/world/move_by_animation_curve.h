#pragma once
// Moves its object to a point along an easing curve over a span of game time, then calls back.
// Pickups fly to their spots with it.
#include <functional>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class Move_By_Animation_Curve : public eng::Component {
public:
    static constexpr float kArriveDistance = 0.04f;

    // Restarts the move from where the object stands. The curve maps the share of lerpTimer that
    // has passed (0..1) to the share of the way covered; the object arrives by lerpTimer at the
    // latest, even when the curve falls short of 1.
    void LerpToPos(eng::Vec3 endPos, const eng::Curve& animationCurve, float lerpTimer, std::function<void()> callback);

private:
    eng::Routine Move(eng::Vec3 endPos, eng::Curve curve, float lerpTimer, std::function<void()> callback);
    eng::RoutineHandle routine_;
};

}  // namespace game
