// A job a group takes with no request (a builder upgrading a house's beds): the group counts as
// busy through a fresh work record that is not done, and is free again when the record is.
#include "game/requests/work.h"
#include "game/requests/worker_group.h"
#include "game/requests/worker_group_hover.h"

namespace game {

bool Worker_Group::IsRequestBubbleShown() const {
    const Worker_Group_Hover* hover = m_worker_Group_Hover();
    return hover && hover->IsBubbleEnable();
}

void Worker_Group::NewEmptyWork() {
    if (Work* w = m_Work()) {
        w->workData = Work::WorkData{};
        w->workData.isJobDone = false;
    }
}

void Worker_Group::SetJobDone(bool isJobDone) {
    if (Work* w = m_Work()) w->workData.isJobDone = isJobDone;
}

}  // namespace game
