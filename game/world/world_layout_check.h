#pragma once
// Geometric checks of a loaded layout: every node on the ground, outside the static obstacles and
// reachable from the King on the navigation mesh; every zone's markers inside its ring, and the
// rings k x 18 wide.
#include <string>
#include <vector>

#include "game/world/world_layout.h"

namespace game {

// The problems found, one text each; empty when the layout is sound.
std::vector<std::string> CheckWorldLayout(const World_Layout& layout);

}  // namespace game
