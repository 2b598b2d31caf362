#pragma once
// A placeholder component for trying compression settings on a scene object; it does nothing.
#include "engine/scene/component.h"

namespace game {

class TestCompression : public eng::Component {};

}  // namespace game
