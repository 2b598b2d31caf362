/*
 * Ensures that a music and an effects controller exist, each on its own entity that is kept across
 * scene loads.
 */
#include "game/presentation/audio_init.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/presentation/bgm_controller.h"
#include "game/presentation/sfx_controller.h"

namespace game {

void Audio_Init::OnStart() {
    eng::World& w = world();
    // A controller kept from an earlier scene is found here, so the music is not started a second
    // time.
    const bool hadMusic = w.FindFirst<BGM_Controller>() != nullptr;
    const bool hadEffects = w.FindFirst<SFX_Controller>() != nullptr;
    if (!hadMusic) {
        eng::Entity& e = w.CreateEntity("BGM Controller");
        w.KeepOnLoad(e);
        BGM_Controller& bgm = e.AddComponent<BGM_Controller>();
        // The settings are handed over before Play is called.
        bgm.audio_Controller = audio_Controller;
        bgm.Play();
    }
    if (!hadEffects) {
        eng::Entity& e = w.CreateEntity("SFX Controller");
        w.KeepOnLoad(e);
        e.AddComponent<SFX_Controller>().audio_Controller = audio_Controller;
    }
}

}  // namespace game
