#pragma once
// Beside each group's request bubble: with automatic ordering on, a bubble that has shown for one
// second of game time queues itself for the automatic-order queue, which taps it.
// The visitors' newcomer bubble, above the requests, is served the same way through ServeNewWorker.
// The tap opens the request as the player's does, and the request is decided on its quote
// (Accepts) instead of being shown.
#include <functional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker_Group_Hover;
class Stamina_List;
struct Request;
struct Request_Quote;

class Auto_Order : public eng::Component, public Holder_Access {
public:
    using OnNeedAutoOrder = eng::StaticEvent<Auto_Order*>;
    static OnNeedAutoOrder onNeedAutoOrder;  // the bubble waited its second with automatic ordering on

    static constexpr float kWaitSeconds = 1;  // game time

    eng::Ref<Worker_Group_Hover> worker_Group_Hover;

    void OnCreate() override;
    // Serves bubble from now on: every showing starts the wait.
    void Serve(Worker_Group_Hover& bubble);
    // A newcomer bubble: each showing starts the wait; the automatic tap calls tap.
    void ServeNewWorker(eng::Event<>& shown, std::function<bool()> isShowing, std::function<void()> tap);
    bool m_IsAutoOrder();
    // A new start restarts the wait.
    void StartAutoOrderForActionBubble();
    bool IsWaiting() const { return actionWait_.IsRunning(); }
    // The automatic tap.
    void Tap();
    // Automatic ordering takes a quoted request that storage covers or that is free; a worker
    // group's action also wants a group that may work (its tier does not force rest, unless the
    // design lets tired groups work).
    static bool Accepts(const Request& request, const Request_Quote& quote, const Stamina_List* stamina);

private:
    eng::Routine Wait();
    eng::RoutineHandle actionWait_;
    std::function<bool()> isShowing_;
    std::function<void()> tap_;
};

}  // namespace game
