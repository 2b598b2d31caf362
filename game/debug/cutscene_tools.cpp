/*
 * Restarts the scene's cutscene on demand.
 */
#include "game/debug/cutscene_tools.h"

#include "engine/core/log.h"
#include "game/onboarding/cutscene.h"

namespace game {

void CutsceneTools::TestCutscene() {
    Cutscene* cutscene = Cutscene::Of(world());
    if (!cutscene) {
        eng::Log::Warning("CutsceneTools >> no cutscene in this scene");
        return;
    }
    // Checked before the script is loaded, so a running cinematic never has its script read again
    // under it.
    if (Cutscene::isUsing) return;
    if (cutscene->loadScript) cutscene->loadScript(*cutscene);
    cutscene->StartCutscene();
}

}  // namespace game
