/*
 * Runs one move at a time as a routine that sets the position frame by frame. A new LerpToPos
 * stops the running move, whose callback then does not come.
 */
#include "game/world/move_by_animation_curve.h"

#include "engine/scene/transform.h"
#include "game/foundation/debugger.h"

namespace game {

void Move_By_Animation_Curve::LerpToPos(eng::Vec3 endPos, const eng::Curve& animationCurve, float lerpTimer,
                                        std::function<void()> callback) {
    StopRoutine(routine_);
    routine_ = StartRoutine(Move(endPos, animationCurve, lerpTimer, std::move(callback)));
}

eng::Routine Move_By_Animation_Curve::Move(eng::Vec3 endPos, eng::Curve curve, float lerpTimer,
                                           std::function<void()> callback) {
    const eng::Vec3 start = transform().position();
    float t = 0;
    while (true) {
        t += Debugger::GameDeltaTime();
        // A lerpTimer of 0 or less counts as fully passed: the first step lands on endPos.
        const float share = lerpTimer > 0 ? t / lerpTimer : 1.0f;
        const eng::Vec3 p = share >= 1 ? endPos : eng::Vec3::LerpUnclamped(start, endPos, curve.Evaluate(share));
        transform().SetPosition(p);
        // A curve that comes this close early ends the move there, before lerpTimer is up.
        if (eng::Vec3::Distance(p, endPos) < kArriveDistance) break;
        co_await eng::NextFrame{};
    }
    if (callback) callback();
}

}  // namespace game
