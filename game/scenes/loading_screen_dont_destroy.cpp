/*
 * Covers the scene change with an overlay that survives it. The controller's event starts the
 * blend, which waits for the screen fade-in, lowers the alpha towards zero and then destroys the
 * entity.
 */
#include "game/scenes/loading_screen_dont_destroy.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/cinematic_state.h"
#include "game/scenes/load_scene_controller.h"

namespace game {

void Loading_Screen_Dont_Destroy::OnCreate() {
    isStillOnLoadingScreen = true;
    Listen(Load_Scene_Controller::onDestroyLoadingScreen, [this] {
        // A repeated event restarts the blend instead of running two at once.
        StopRoutine(loadingScreenBlendCoroutine);
        loadingScreenBlendCoroutine = StartRoutine(Blend());
    });
    world().KeepOnLoad(entity());
}

// Clears the flag also when the entity goes before its blend has ended.
void Loading_Screen_Dont_Destroy::OnDestroy() { isStillOnLoadingScreen = false; }

eng::Routine Loading_Screen_Dont_Destroy::Blend() {
    while (!Cinematic_State::isScreenFadeInNow) co_await eng::NextFrame{};
    if (animator) animator->SetEnabled(true);
    eng::CanvasGroup* group = entity().GetComponent<eng::CanvasGroup>();
    for (float left = kBlendSeconds; left > 0; left -= eng::Time::Get().deltaTime) {
        if (group) group->alpha = left / kBlendSeconds;
        co_await eng::NextFrame{};
    }
    isStillOnLoadingScreen = false;
    world().Destroy(entity());
}

}  // namespace game
