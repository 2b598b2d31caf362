#pragma once
// What an animation clip may drive besides the transform and the active flag: a component that
// shows a sprite with an alpha (sprite renderers, interface images, group alphas) implements it.
#include "engine/render/sprite.h"

namespace eng {

class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    virtual void SetAnimatedAlpha(float alpha) {}
    virtual void SetAnimatedSprite(SpritePtr sprite) {}
};

}  // namespace eng
