/*
 * Turns frame time into one-second ticks. The world's init signal starts the Tick routine, which
 * calls OneSecondPassed; that advances the timed records first and then tells the listeners.
 */
#include "game/foundation/one_second_coroutine.h"

#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"

namespace game {

One_Second_Coroutine::NoArg One_Second_Coroutine::onOneSecondPass;
One_Second_Coroutine::OnHeartBeat One_Second_Coroutine::onHeartBeat;
eng::Static<int> One_Second_Coroutine::sessionTime{0};

void One_Second_Coroutine::OnCreate() {
    Listen(World_Signals::onInit, [this] { World_Controller_onInit(); });
}

void One_Second_Coroutine::World_Controller_onInit() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    if (save) ++save->loginCount;
    // The count was raised just above, so 1 means the first init this save has seen.
    isHeartBeatUsable = save && save->loginCount == 1;
    if (isHeartBeatUsable) second = minute = 0;
    // A second init would otherwise leave two loops running and make time pass twice as fast.
    StopRoutine(oneSecCoroutine);
    oneSecCoroutine = StartRoutine(Tick());
}

eng::Routine One_Second_Coroutine::Tick() {
    // Whatever part of a frame falls below zero is dropped.
    float countdown = std::max(0.0f, 1 - Debugger::GameDeltaTime());
    for (;;) {
        if (countdown <= 0) {
            OneSecondPassed();
            // A frame of 0.3 s leaves 0.7 s to wait; one of 2.5 s leaves 0, not a debt of further
            // ticks.
            countdown = std::max(0.0f, 1 - Debugger::GameDeltaTime());
        }
        co_await eng::CountDown{countdown, &Debugger::GameDeltaTime};
    }
}

void One_Second_Coroutine::OneSecondPassed() {
    if (isHeartBeatUsable && ++second >= 60) {
        second = 0;
        ++minute;
        onHeartBeat.Invoke(minute);
    }
    sessionTime = sessionTime.get() + 1;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    // Without a world the save-wide timers stand still too, while sessionTime and the event go on.
    if (Save::Data* world = save ? save->GetWorldData(-1) : nullptr) {
        save->iap_Inventory.OnTimePass(1);
        save->reviewManInventory.OnTimePass(1);
        world->merchant_Inventory.OnTimePass(1);
        world->wiseman_Inventory.OnTimePass(1);
    }
    onOneSecondPass.Invoke();
}

}  // namespace game
