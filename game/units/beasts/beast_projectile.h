#pragma once
// One shot of a fighting unit, taken from the unit's own pool: it flies along x towards its aim
// point at `power` units a second of game time, in an arc unless flat, and calls back once when it
// arrives.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class Beast_Projectile : public eng::Component {
public:
    using FireCallback = std::function<void(Beast_Projectile*)>;

    static constexpr float kFlatLift = 0.1f;   // a flat or low shot flies this far off its line on z
    static constexpr float kArcDivisor = 5;    // arc height = start-to-end distance / this
    static constexpr float kLeastArc = 0.8f;   // lower arcs fly flat

    eng::Vec3 startPos, endPos;
    float power = 20;
    FireCallback fireCallback;

    void StartMove(bool isProjectileNoHeight, float stopDist);
    void Fire(eng::Vec3 start, eng::Vec3 end, float power, bool isProjectileNoHeight, FireCallback callback,
              float stopDist);
    static eng::Vec3 LookAtTarget(eng::Vec3 direction);
    bool m_IsFlying() const { return flight_.IsRunning(); }

private:
    eng::Routine Flight(bool isProjectileNoHeight, float stopDist);
    void Arrive();

    eng::RoutineHandle flight_;
};

}  // namespace game
