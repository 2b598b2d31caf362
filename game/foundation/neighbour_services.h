#pragma once
// The least of later subsystems' classes that the foundation's records call or read. Each owner
// replaces its declaration here with the full class when it is built.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/ref.h"

namespace eng {
class Entity;
}

namespace game {

// The museum view: while it is used the menu bars stay as they are.
struct Museum {
    static eng::Static<bool> isUsing;
};

}  // namespace game
