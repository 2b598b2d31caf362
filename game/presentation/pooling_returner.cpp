/*
 * Counts down in game time and then hands its object back to the bound pool. Initialize and
 * SetReturningTimer both go through Restart, so one countdown runs at a time.
 */
#include "game/presentation/pooling_returner.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"
#include "game/presentation/pooling.h"

namespace game {

void Pooling_Returner::Initialize(Pooling* pool, float time) {
    pooling = pool;
    // Zero keeps the stored time: with returnTimer at 3, Initialize(pool, 0) starts a fresh
    // 3-second count.
    if (time > 0) returnTimer = time;
    if (returnTimer <= 0) return;
    if (!entity().activeInHierarchy()) {
        if (pooling) pooling->ReturnObject(&entity());
        return;
    }
    Restart();
}

void Pooling_Returner::SetReturningTimer(float time) {
    returnTimer = time;
    if (returnTimer > 0 && entity().activeInHierarchy()) Restart();
}

void Pooling_Returner::Restart() {
    StopRoutine(returnCoroutine);
    returnCoroutine = StartRoutine(ReturnCountdown());
}

eng::Routine Pooling_Returner::ReturnCountdown() {
    float remaining = returnTimer;
    if (remaining > 0) {
        // The starting frame counts too: 1 s begun in a 0.02 s frame leaves 0.98 s.
        remaining = std::max(0.0f, remaining - Debugger::GameDeltaTime());
        if (remaining > 0) co_await eng::CountDown{remaining, &Debugger::GameDeltaTime};
        // Returned on the frame after the count ran out.
        co_await eng::NextFrame{};
    }
    if (pooling) pooling->ReturnObject(&entity());
}

}  // namespace game
