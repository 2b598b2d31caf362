#pragma once
// One flying icon: it bursts out to a random point near its start, then homes in on the
// destination (shrinking when asked) and reports its arrival. Positions are in the interface
// units of the effect that flies it; every time counts play time.
#include <functional>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace game {

class UI_Coin_Fly_Move : public eng::Component {
public:
    static constexpr float kArriveDistance = 0.3f;

    struct Flight {
        eng::Vec2 endPos;
        eng::Curve lerpCurve, lerpCurveScale;
        float lerpTimer = 2;
        float burstPower = 0, burstTimer = 0;
        eng::Vec2 lerpTimerUncertainty{0, 2};
        float overlapTime = 1;
        int fireCount = 0;  // the fly's tag
        float amount = 0;
        bool isDouble = false;
        bool isDecrease = false;
        bool isScaleDown = false;
    };

    Flight flight;
    float currentLerpTimer = 0;
    std::function<void(UI_Coin_Fly_Move&)> coinArriveCallback;

    int fireCount() const { return flight.fireCount; }
    float amount() const { return flight.amount; }
    bool isDouble() const { return flight.isDouble; }
    bool isDecrease() const { return flight.isDecrease; }

    void PlayCoinFlyEffect(Flight f, std::function<void(UI_Coin_Fly_Move&)> onArrive);
    eng::Vec2 position() const;

private:
    eng::Routine FlyRoutine();
    void Place(eng::Vec2 p, float scale);

    eng::RoutineHandle flyCoroutine;
};

}  // namespace game
