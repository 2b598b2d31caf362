#include "game/units/groups/king_groups.h"

#include "game/units/groups/worker_group.h"

namespace game {

eng::Static<std::vector<eng::Ref<Worker_Group>>> King_Groups::worker_Groups;
eng::Static<std::vector<eng::Ref<Worker_Group>>> King_Groups::temporary_Groups;

}  // namespace game
