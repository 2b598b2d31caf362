#pragma once
// Left or right facing of a unit's sprite. A new point is only taken when its x lies farther
// than facingDistanceCheck from the last point taken, so small sideways jitter never flips it.
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Object_Movement;

class Object_Facing : public eng::Component, public Holder_Access {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    bool isReverseFacing = false;  // the art faces the other way

    void FacingToDirection(eng::Vec2 pos);
    // The same for a walker's corner. True when calling again with it would change nothing (the
    // check distance is design data, fixed in play): the walker may then skip the calls, and is
    // told when any other call or the facing's end ends that.
    bool FaceCorner(eng::Vec2 corner, Object_Movement& walker);
    bool m_IsFlipX() const { return spriteRenderer && spriteRenderer->flipX; }

    void OnDestroy() override { LetWalkerGo(); }

private:
    // Whether pos lies within the check of the point taken, so that it changes nothing.
    bool Ignores(eng::Vec2 pos);
    void Take(eng::Vec2 pos);
    void LetWalkerGo();

    eng::Vec2 currentPosForFacing;  // (0, 0): none yet
    eng::Ref<Object_Movement> walker_;  // skipping its calls for its corner
};

class Worker_Facing : public Object_Facing {};
class Beast_Facing : public Object_Facing {};

}  // namespace game
