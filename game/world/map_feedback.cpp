/*
 * Fills the puff, building and King tap hooks with calls into the scene's effect pool and sound
 * controller; showWorkerTick is left as it is.
 */
#include "game/world/map_feedback.h"

#include "game/presentation/sfx_controller.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {

eng::Static<std::function<void(const eng::World&, eng::Vec3, float)>> Map_Feedback::playPuff;
eng::Static<std::function<void(eng::Vec3)>> Map_Feedback::playBuildingDone;
eng::Static<std::function<void()>> Map_Feedback::playKingTap;
eng::Static<std::function<void(Base_Object*)>> Map_Feedback::showWorkerTick;

namespace {
SFX_Controller* Sfx() { return SFX_Controller::Get(); }
}  // namespace

// The lambdas capture nothing, so no pointer to a pool or controller can go stale in a hook; when
// the lookup gives null, the effect is dropped. Connecting again replaces the hooks.
void Map_Feedback::ConnectSceneServices() {
    playPuff = [](const eng::World& world, eng::Vec3 pos, float scale) {
        if (auto* pool = State_Change_Particle_Pooling::Of(world)) pool->SpawnAtPosition(pos, scale);
    };
    playBuildingDone = [](eng::Vec3 pos) {
        if (SFX_Controller* sfx = Sfx()) sfx->PlayBuildingDone(pos);
    };
    playKingTap = [] {
        if (SFX_Controller* sfx = Sfx()) sfx->PlayKingTap();
    };
}

}  // namespace game
