#pragma once
// Left or right facing of a unit's sprite. A new point is only taken when its x lies farther
// than facingDistanceCheck from the last point taken, so small sideways jitter never flips it.
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Object_Facing : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    bool isReverseFacing = false;  // the art faces the other way
    eng::Vec2 currentPosForFacing;  // (0, 0): none yet

    void FacingToDirection(eng::Vec2 pos);
    bool m_IsFlipX() const { return spriteRenderer && spriteRenderer->flipX; }
};

class Worker_Facing : public Object_Facing {};
class Beast_Facing : public Object_Facing {};

}  // namespace game
