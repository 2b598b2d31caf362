#pragma once
// Sets a fixed local rotation on its object's first frame.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class Rotate_Helper : public eng::Component {
public:
    eng::Quat quaternion;

    void OnStart() override { transform().SetLocalRotation(quaternion); }
};

}  // namespace game
