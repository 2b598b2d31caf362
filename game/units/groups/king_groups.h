#pragma once
// The King's groups and the temporary groups split off them, as the waiting places, the raids
// and the deck read them. The King's roster is this list. A service of the world: a new world
// starts with none.
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_service.h"

namespace eng {
class World;
}

namespace game {

class Worker_Group;

struct King_Groups : eng::WorldService {
    explicit King_Groups(eng::World&) {}
    ~King_Groups() override;
    static King_Groups& Of(eng::World& world);

    std::vector<eng::Ref<Worker_Group>> worker_Groups;
    std::vector<eng::Ref<Worker_Group>> temporary_Groups;
};

}  // namespace game
