/*
 * Tells a world how to build its two scenes and its world templates without building a scene yet.
 * The session travels inside the scene callbacks.
 */
#include "game/scenes/scenes.h"

#include "engine/platform/content.h"
#include "game/foundation/game_settings.h"
#include "game/scenes/game_session.h"
#include "game/scenes/load_scene_controller.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/play_scene.h"
#include "game/scenes/world_template.h"

namespace game {

// Both callbacks copy the shared pointer, so the session lives as long as they do. A null session
// still gives a loading scene, with no save, no policy address and the terms gate kept; the play
// scene needs a real one.
void RegisterScenes(eng::World& world, std::shared_ptr<Game_Session> session) {
    RegisterWorldTemplates(world, eng::Content::Path("worlds"), session ? session->readLayouts : nullptr);
    world.scenes().Register(0, kLoadingSceneName, [session](eng::World& w) {
        const Game_Settings* settings = session && session->design ? session->design->game_Settings.get() : nullptr;
        Load_Scene_Controller& loading = BuildLoadingScene(w, session ? session->save : nullptr,
                                                           settings ? settings->gameSettingData.privacyPolicyUrl : "");
        loading.skipTermsGate = session && session->skipTermsGate;
    });
    world.scenes().Register(1, kPlaySceneName, [session](eng::World& w) { BuildPlayScene(w, session); });
}

}  // namespace game
