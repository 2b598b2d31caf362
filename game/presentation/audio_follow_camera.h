#pragma once
// Keeps its object on the sound plane, heightHelper above it, over the point of the last tap.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class Audio_Follow_Camera : public eng::Component {
public:
    float heightHelper = 15;

    void OnCreate() override;
    void OnPositionChange(eng::Vec3 pos);
};

}  // namespace game
