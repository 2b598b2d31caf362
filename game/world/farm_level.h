#pragma once
// The level of a farm, read by the King when he hands the farm to a farmer.
#include "engine/scene/component.h"

namespace game {

class Farm_Level : public eng::Component {
public:
    int level = 1;
    int m_Level() const { return level; }
};

}  // namespace game
