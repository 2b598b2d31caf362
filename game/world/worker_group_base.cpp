/*
 * Defines the groups' shared events and rosters, and looks up a build target by address among the
 * King's worker groups.
 */
#include "game/world/worker_group_base.h"

namespace game {

Worker_Group_Base::OnReturnIdlePosition Worker_Group_Base::onReturnIdlePostion;
Worker_Group_Base::OnReadyToOrder Worker_Group_Base::onReadyToOrder;
eng::Static<std::vector<eng::Ref<Worker_Group_Base>>> King_Groups::worker_Groups;
eng::Static<std::vector<eng::Ref<Worker_Group_Base>>> King_Groups::temporary_Groups;

bool King_Groups::IsBuildTarget(const Site_Node& node) {
    // temporary_Groups is not searched, and empty references are skipped.
    for (const eng::Ref<Worker_Group_Base>& g : worker_Groups.get())
        if (g && g->buildTarget.get() == &node) return true;
    return false;
}

}  // namespace game
