/*
 * Turns an ordinary group object into a temporary one and tells whether a worker's temporary group
 * still counts.
 */
#include "game/units/temporary_group.h"

#include "game/units/idle_position.h"
#include "game/units/worker.h"

namespace game {

void Temporary_Group::Initialize(const std::vector<Worker*>& workers, Worker_Group& group) {
    worker_Group = &group;
    isFinish = false;
    group.isTemporaryGroup = true;
    // With an empty list the group keeps the type it had.
    if (!workers.empty()) group.worker_Group_Type = workers.front()->m_WorkerGroupType();
    group.SetWorkers(std::vector<eng::Ref<Worker>>(workers.begin(), workers.end()));
    group.king_Idle_Positions.reset();
    if (Idle_Position* idle = Idle_Position::Of(group.world()))
        group.transform().SetLocalPosition(idle->GetTemporaryIdlePosition(&group).pos);
}

Worker_Group* Worker_Temporary_Group::ActiveGroup() const {
    // The finished flag sits in the shared record, so setting it once ends the group for all its
    // workers.
    if (!isUsing || !temporary_Group || temporary_Group->isFinish) return nullptr;
    return temporary_Group->m_WorkerGroup();
}

}  // namespace game
