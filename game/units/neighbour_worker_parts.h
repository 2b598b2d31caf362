#pragma once
// The least of the explorer's role that the worker and its orders read; its own class replaces
// this when built. The injury part lives in worker_hurt.h.
#include "engine/scene/component.h"
#include "game/units/worker_hurt.h"

namespace game {

class Worker_Explorer : public eng::Component {
public:
    bool isUse = false;      // the worker is the explorer
    bool isWorking = false;
};

}  // namespace game
