/*
 * Plays a puff from a pool and the state-change sound at one point; the pool's override and the
 * free function share the same path.
 */
#include "game/world/state_change_particle_pooling.h"

#include "engine/render/particle_effect.h"
#include "game/foundation/debugger.h"
#include "game/foundation/loading_screen_state.h"
#include "game/presentation/sfx_controller.h"

namespace game {

void State_Change_Particle_Pooling::SpawnAtPosition(eng::Vec3 pos, float scale) { SpawnPuffWithSound(*this, pos, scale); }

void SpawnPuffWithSound(Pooling& pool, eng::Vec3 pos, float scale) {
    eng::Entity* puff = pool.GetUnusedObject();
    // With no unused puff the visual is skipped, but the sound below can still play.
    if (puff) {
        puff->transform().SetPosition(pos);
        puff->transform().SetLocalScale(scale);
        if (auto* effect = puff->GetComponent<eng::ParticleEffect>()) effect->Play();
    }
    if (Debugger::isCheatFastKillingResource || Loading_Screen_State::isStillOnLoadingScreen) return;
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayStateChange(pos);
}

}  // namespace game
