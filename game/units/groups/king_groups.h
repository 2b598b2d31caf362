#pragma once
// The King's groups and the temporary groups split off them, as the waiting places, the raids
// and the deck read them. The King's roster is this list.
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/ref.h"

namespace game {

class Worker_Group;

struct King_Groups {
    static eng::Static<std::vector<eng::Ref<Worker_Group>>> worker_Groups;
    static eng::Static<std::vector<eng::Ref<Worker_Group>>> temporary_Groups;
};

}  // namespace game
