#pragma once
// An on-screen marker for a world object: over the object while it is in view, held at the
// screen's edge in its direction while it is not, so the player can find it (the raiding beast).
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"

namespace game {

class TargetIndicator : public eng::Component {
public:
    static constexpr float kEdgeMargin = 60;  // canvas units kept from the screen's edge

    void Init(eng::Entity& target, eng::Camera& camera, eng::Canvas& canvas);
    void UpdateTargetIndicator();
    bool isOnScreen() const { return onScreen_; }

private:
    eng::Ref<eng::Entity> target_;
    eng::Ref<eng::Camera> camera_;
    eng::Ref<eng::Canvas> canvas_;
    bool onScreen_ = false;
};

}  // namespace game
