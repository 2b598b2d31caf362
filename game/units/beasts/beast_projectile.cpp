#include "game/units/beasts/beast_projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"

namespace game {

void Beast_Projectile::Fire(eng::Vec3 start, eng::Vec3 end, float shotPower, bool isProjectileNoHeight,
                            FireCallback callback, float stopDist) {
    startPos = start;
    endPos = end;
    power = shotPower;
    fireCallback = std::move(callback);
    StartMove(isProjectileNoHeight, stopDist);
}

void Beast_Projectile::StartMove(bool isProjectileNoHeight, float stopDist) {
    transform().SetPosition(startPos);
    StopRoutine(flight_);
    flight_ = StartRoutine(Flight(isProjectileNoHeight, stopDist));
}

eng::Vec3 Beast_Projectile::LookAtTarget(eng::Vec3 direction) {
    const float angle = std::atan2(direction.z, direction.x) * 180.0f / std::numbers::pi_v<float>;
    return {90, 0, std::isnan(angle) ? 0.0f : angle};
}

void Beast_Projectile::Arrive() {
    // The callback may hand this shot back to its pool and fire it again: run a copy.
    if (FireCallback c = fireCallback) c(this);
}

eng::Routine Beast_Projectile::Flight(bool isProjectileNoHeight, float stopDist) {
    co_await eng::NextFrame{};
    const float dx = endPos.x - startPos.x;
    const float h = eng::Vec3::Distance(startPos, endPos) / kArcDivisor;
    const bool flat = isProjectileNoHeight || h < kLeastArc;
    while (true) {
        const eng::Vec3 at = transform().position();
        const float ground = std::hypot(endPos.x - at.x, endPos.z - at.z);
        if (ground <= stopDist) break;
        // A shot with no speed of its own (a melee blow) lands at once; a shot that has come to
        // the end of its run lands there even when its flat lift keeps it off its aim point.
        if (power <= 0 || at.x == endPos.x) {
            transform().SetPosition(endPos);
            break;
        }
        const float step = power * Debugger::GameDeltaTime();
        const float x = at.x < endPos.x ? std::min(endPos.x, at.x + step) : std::max(endPos.x, at.x - step);
        const float t = dx != 0 ? std::clamp((x - startPos.x) / dx, 0.0f, 1.0f) : 1.0f;
        const float baseZ = startPos.z + (endPos.z - startPos.z) * t;
        const float offset = flat || dx == 0 ? kFlatLift : (x - endPos.x) * (x - startPos.x) * h / (-0.25f * dx * dx);
        const eng::Vec3 next{x, 0, baseZ + offset};
        transform().SetEulerAngles(LookAtTarget(next - at));
        transform().SetPosition(next);
        co_await eng::NextFrame{};
    }
    Arrive();
}

}  // namespace game
