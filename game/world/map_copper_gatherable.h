#pragma once
// An area gate for copper: copper may be worked or requested only once every tree, bush and
// non-copper rock inside the gate's cube is felled. All gates write the one static flag.
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Object_Resources;

class Map_Copper_Gatherable : public eng::Component {
public:
    std::vector<eng::Ref<Object_Resources>> objResources;  // the gate's blocking nodes
    float detectRange = 0;  // edge of the cube
    static eng::Static<bool> isMarbleGatherable;

    void OnCreate() override;
    void WorldReady();
    // A node's death; a repeat of the same death (replayed at start-up) changes nothing.
    void NodeDead(Object_Resources* node);
};

}  // namespace game
