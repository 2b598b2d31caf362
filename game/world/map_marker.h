#pragma once
// A placeholder on the map that becomes a workable node when its zone spawns. For now the spawn
// places a node object that only shows the kind's full picture, named by the marker's key, at the
// marker's spot under the same zone folder, and the marker removes itself at the end of the frame.
#include "engine/scene/component.h"
#include "game/world/world_layout.h"

namespace game {

class Map_Marker : public eng::Component {
public:
    Layout_Marker marker;

    void Spawn();
};

}  // namespace game
