/*
 * Shows the tick for showTimer seconds of game time in a routine, and hides it again. A new Show
 * stops the running routine first, so the old countdown cannot hide the tick early.
 */
#include "game/units/worker_tick.h"

#include "game/foundation/debugger.h"
#include "game/unit_framework/base_object.h"
#include "game/world/map_feedback.h"

namespace game {

void Worker_Tick::Show() {
    StopRoutine(tick_);
    if (!entity().activeInHierarchy()) return;
    tick_ = StartRoutine(TickRoutine());
}

void Worker_Tick::ConnectMapFeedback() {
    Map_Feedback::showWorkerTick = [](Base_Object* w) {
        if (Worker_Tick* tick = w ? w->entity().GetComponent<Worker_Tick>() : nullptr) tick->Show();
    };
}

eng::Routine Worker_Tick::TickRoutine() {
    if (objTick) objTick->SetActive(true);
    for (float left = showTimer; left > 0; left -= Debugger::GameDeltaTime()) co_await eng::NextFrame{};
    if (objTick) objTick->SetActive(false);
}

}  // namespace game
