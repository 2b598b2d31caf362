#pragma once
// The demo's interface: a rich-text title, a status line with the counts, and a button that
// makes the king cheer, a dial of the walker's trip. The tap surface beneath it passes map
// taps to the king.
#include "engine/scene/world.h"

namespace demo {

class DemoTapTarget;
class DemoWalker;

void AddDemoInterface(eng::World& world, DemoTapTarget& king, DemoWalker& walker);

}  // namespace demo
