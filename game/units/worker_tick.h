#pragma once
// The small green tick over a worker for a moment when something good happens to it: hired,
// accepted, its building finished, healed.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Worker_Tick : public eng::Component {
public:
    eng::Ref<eng::Entity> objTick;  // made hidden with the figure
    float showTimer = 1;  // seconds of game time the tick stays

    // Shows the tick anew, whether or not one is showing.
    void Show();
    // The map's buildings ask for a builder's tick through Map_Feedback.
    static void ConnectMapFeedback();
    bool IsShown() const { return objTick && objTick->activeSelf(); }

private:
    eng::Routine TickRoutine();
    eng::RoutineHandle tick_;
};

}  // namespace game
