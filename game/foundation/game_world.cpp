/*
 * Puts the saved world into the scene when the play scene initializes, keeping at most one world
 * alive. OnCreate only registers the instance and the listener; the event then reads the save and
 * calls SpawnWorld.
 */
#include "game/foundation/game_world.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"

namespace game {

void Game_World::OnCreate() {
    SetInstance();
    Listen(Play_Scene_Controller::onPlaySceneInitialize, [this] {
        Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
        // Without a holder or a save, world 0 is used.
        Save* save = holder ? holder->m_Save() : nullptr;
        SpawnWorld(save ? save->currentWorld : 0);
    });
}

void Game_World::SpawnWorld(int index) {
    // The old world goes before the new index is checked, so a failed spawn leaves currentWorld
    // empty.
    if (currentWorld) world().Destroy(*currentWorld);
    currentWorld.reset();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    // With three templates, 0 to 2 pass; a missing database logs the same message.
    if (!db || index < 0 || index >= static_cast<int>(db->objsWorld.size())) {
        eng::Log::Error("Game_World >> No world template for world " + std::to_string(index));
        return;
    }
    currentWorld = world().Instantiate(db->objsWorld[static_cast<std::size_t>(index)],
                                       toParentWorld ? &toParentWorld->transform() : nullptr);
    if (!currentWorld)
        eng::Log::Error("Game_World >> Unknown world template " +
                        db->objsWorld[static_cast<std::size_t>(index)]);
}

}  // namespace game
