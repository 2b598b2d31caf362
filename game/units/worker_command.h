#pragma once
// The worker's timed action on a node: it walks to a free slot of the node, faces it and repeats
// one cycle after another, the hit landing halfway through each; between cycles it checks that
// the node still needs work, and when it does not the order is over and the group is told.
// Builders and farmers (the special kinds) build, upgrade and farm; on a clearing job they act
// like the others.
//   worker_command.cpp        orders, arrival, the start of a cycle, the order's end
//   worker_command_cycle.cpp  the cycle routine
#include "engine/scene/routine.h"
#include "game/units/object_command.h"

namespace game {

class Worker;
class Beast_Command;

class Worker_Command : public Object_Command {
public:
    // The shortest cycle, for a class whose action clip has no length.
    static constexpr float kMinActionSeconds = 0.1f;

    bool isUpgrading = false;
    bool isCleaning = false;
    bool isBuilding = false;

    void OrderToAction(Object_Resources* resource, Callback callback, bool isNoMove = false) override;
    using Object_Command::OrderToAction;
    // A hunter's hunt: the fight runs on its hunter part's command; when it is over this order
    // is over too, and the callback runs.
    void OrderToAction(Beast* beast, Callback callback) override;
    void OnReachActionPosition();
    void OnAction();
    void OrderFinished(bool isUseFarmGroupTier);
    bool IsWorkable();
    void StopAllWork() override;
    bool IsSpecialWorkerType();
    bool m_isBuilding() const { return isBuilding; }
    Worker* m_Worker();

private:
    // Steps 1 to 4 of a cycle's start: false when the order ended or the worker cannot act.
    bool BeginCycle();
    bool IsOpenUpgrade(Object_Resources* node);
    bool IsGroupCleaning();
    // The end the wind-up checks for after every frame.
    bool IsTargetDone();
    eng::Routine Cycle();

    Beast_Command* m_HuntCommand();
    void OnHuntOver();

    eng::Ref<Worker> worker;
    eng::Ref<Beast_Command> huntCommand;
    eng::RoutineHandle cycle_;
};

}  // namespace game
