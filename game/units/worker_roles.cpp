/*
 * Starts the bubble's grow-in once per part; the flag is set even when no animation is attached.
 */
#include "game/units/worker_roles.h"

#include "game/world/resource_scale_animation.h"

namespace game {

void Worker_Role_Part::PlayScaleAnimation() {
    if (isAlreadyPlayScaleAnimation) return;
    isAlreadyPlayScaleAnimation = true;
    if (Resource_Scale_Animation* grow = resource_Scale_Animation.get()) grow->PlaySpawn();
}

}  // namespace game
