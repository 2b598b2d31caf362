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
    std::vector<eng::Vec3> allLevelSize;  // scale of the first obstacle's unit size by level, from 1
    eng::Vec3 unitSize = eng::Vec3::One();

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
        // Resized only on a change: each resize has the navigation carve it again.
        eng::NavObstacle& first = *navMeshObstacles.front();
        const eng::Vec3 size = eng::Vec3::Scale(unitSize, allLevelSize[static_cast<std::size_t>(level - 1)]);
        if (size != first.size()) first.SetSize(size);
    }
};

}  // namespace game
