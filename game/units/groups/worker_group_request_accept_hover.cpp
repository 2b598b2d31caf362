/*
 * Runs one routine that switches the marker on, moves it each frame and switches it off when the
 * time is up. The first worker is looked up afresh each frame; if it is gone, the marker stays
 * where it last stood.
 */
#include "game/units/groups/worker_group_request_accept_hover.h"

#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/units/worker.h"
#include "game/units/groups/worker_group.h"

namespace game {

eng::Transform* Worker_Group_Request_Accept_Hover::m_FirstWorkerTransform() const {
    const Worker_Group* g = worker_Group.get();
    Base_Object* first = g ? g->m_FirstWorkers() : nullptr;
    return first ? &first->transform() : nullptr;
}

void Worker_Group_Request_Accept_Hover::Show(float showTimer) {
    if (eng::Transform* first = m_FirstWorkerTransform(); first && toMove) toMove->transform().SetPosition(first->position());
    // Otherwise the earlier routine would keep counting and hide the marker before the new time is
    // up.
    StopRoutine(show_);
    show_ = StartRoutine(ShowRoutine(showTimer));
}

eng::Routine Worker_Group_Request_Accept_Hover::ShowRoutine(float left) {
    for (eng::Entity* e : {toMove.get(), objHover.get()})
        if (e) e->SetActive(true);
    for (const eng::Ref<eng::Entity>& e : objsToTurnOff)
        if (e) e->SetActive(false);
    for (;;) {
        // With 0.1 left and a frame of 0.2, the time stops at 0 and the next pass hides the
        // marker.
        if (left <= 0) {
            for (eng::Entity* e : {toMove.get(), objHover.get()})
                if (e) e->SetActive(false);
            co_return;
        }
        left = std::max(0.0f, left - Debugger::GameDeltaTime());
        if (eng::Transform* first = m_FirstWorkerTransform(); first && toMove) toMove->transform().SetPosition(first->position());
        co_await eng::NextFrame{};
    }
}

}  // namespace game
