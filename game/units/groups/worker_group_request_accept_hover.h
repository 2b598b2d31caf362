#pragma once
// The small marker over a group's first worker when the group takes an accepted request: shown
// for a time in game time, following that worker as it walks off.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Worker_Group;

class Worker_Group_Request_Accept_Hover : public eng::Component {
public:
    eng::Ref<Worker_Group> worker_Group;
    eng::Ref<eng::Entity> toMove;    // the marker's root
    eng::Ref<eng::Entity> objHover;  // its picture
    std::vector<eng::Ref<eng::Entity>> objsToTurnOff;

    // A new Show while shown starts the time again.
    void Show(float showTimer);
    // Null when the group or its first worker is gone.
    eng::Transform* m_FirstWorkerTransform() const;
    bool IsShown() const { return show_.IsRunning(); }

private:
    eng::Routine ShowRoutine(float showTimer);
    eng::RoutineHandle show_;
};

}  // namespace game
