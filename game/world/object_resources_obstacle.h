#pragma once
// The navigation obstacles of a node: on while the node stands in the way, off once it is felled
// (or, for a site, until it is built).
#include <vector>

#include "engine/nav/nav_obstacle.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Object_Resources_Obstacle : public eng::Component {
public:
    std::vector<eng::Ref<eng::NavObstacle>> navMeshObstacles;
    std::vector<eng::Vec3> allLevelSize;  // local scale of the first obstacle by level, from 1

    void TurnOnOff(bool isOn) {
        for (auto& o : navMeshObstacles)
            if (o) o->SetEnabled(isOn);
    }
    bool IsOn() const {
        for (const auto& o : navMeshObstacles)
            if (o && o->enabled()) return true;
        return false;
    }
    void SetSizeByLevel(int level) {
        if (navMeshObstacles.empty() || allLevelSize.empty() || level < 1 ||
            level > static_cast<int>(allLevelSize.size()) || !navMeshObstacles.front())
            return;
        navMeshObstacles.front()->transform().SetLocalScale(allLevelSize[static_cast<std::size_t>(level - 1)]);
    }
};

}  // namespace game
