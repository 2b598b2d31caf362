// A job a group takes with no request (a builder upgrading a house's beds): the group counts as
// busy through a fresh work record that is not done, and is free again when the record is.
#include "game/units/groups/work.h"
#include "game/units/groups/worker_group.h"

namespace game {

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
