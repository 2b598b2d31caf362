#pragma once
// The one-second tick of game time: from the world-ready signal on, each passing game second
// advances the timed records by one second and is announced. At most one second passes per
// frame, however long the frame or high the game speed. In the first play scene of a new save
// it also announces each minute.
#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class One_Second_Coroutine : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::StaticEvent<>;
    using OnHeartBeat = eng::StaticEvent<int>;  // minute

    static NoArg onOneSecondPass;
    static OnHeartBeat onHeartBeat;
    static eng::Static<int> sessionTime;  // ticks since the app started

    bool isHeartBeatUsable = false;
    eng::RoutineHandle oneSecCoroutine;
    int second = 0;
    int minute = 0;

    void OnCreate() override;
    void World_Controller_onInit();

private:
    eng::Routine Tick();
    void OneSecondPassed();
};

}  // namespace game
