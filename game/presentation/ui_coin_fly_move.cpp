#include "game/presentation/ui_coin_fly_move.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"

namespace game {

eng::Vec2 UI_Coin_Fly_Move::position() const {
    const auto* rect = entity().GetComponent<eng::UIRect>();
    return rect ? rect->anchoredPosition : eng::Vec2{};
}

void UI_Coin_Fly_Move::Place(eng::Vec2 p, float scale) {
    if (auto* rect = entity().GetComponent<eng::UIRect>()) rect->anchoredPosition = p;
    transform().SetLocalScale({scale, scale, 1});
}

void UI_Coin_Fly_Move::PlayCoinFlyEffect(Flight f, std::function<void(UI_Coin_Fly_Move&)> onArrive) {
    flight = std::move(f);
    coinArriveCallback = std::move(onArrive);
    currentLerpTimer = 0;
    flight.burstTimer += eng::Random::Global().Range(flight.lerpTimerUncertainty.x, flight.lerpTimerUncertainty.y);
    entity().SetActive(true);
    StopRoutine(flyCoroutine);
    flyCoroutine = StartRoutine(FlyRoutine());
}

eng::Routine UI_Coin_Fly_Move::FlyRoutine() {
    auto& random = eng::Random::Global();
    const float power = flight.burstPower;
    eng::Vec2 work = position();
    const eng::Vec2 burstPoint = work + eng::Vec2{random.Range(-power, power), random.Range(-power, power * 0.5f)};
    const float burstSpeed = static_cast<float>(random.Range(1, 4));
    float burstTime = flight.burstTimer;
    float scale = 1;
    Place(work, scale);
    while (eng::Vec2::Distance(position(), flight.endPos) > kArriveDistance) {
        const float dt = Debugger::GameDeltaTime();
        if (burstTime > 0) {
            burstTime = std::max(0.0f, burstTime - dt);
            work = eng::Vec2::Lerp(work, burstPoint, burstSpeed * dt);
        }
        // Homing begins overlapTime before the burst ends. The progress is divided by the
        // homing time twice, so the curves reach their end after twice that time.
        // A homing time of 0 lands at once.
        if (burstTime - flight.overlapTime <= 0) {
            float at = 1;
            if (flight.lerpTimer > 0) {
                currentLerpTimer += dt / flight.lerpTimer;
                at = currentLerpTimer / flight.lerpTimer;
            }
            work = eng::Vec2::Lerp(work, flight.endPos, flight.lerpCurve.Evaluate(at));
            if (flight.isScaleDown) scale = eng::Lerp(scale, 0, flight.lerpCurveScale.Evaluate(at));
        }
        Place(work, scale);
        co_await eng::NextFrame{};
    }
    // The icon's routine stops with its object; the arrival is reported from the effect's side.
    auto arrive = coinArriveCallback;
    entity().SetActive(false);
    if (arrive) arrive(*this);
}

}  // namespace game
