/*
 * Counts frame time down once the world's init signal has come, and asks the live save for a
 * backup each time a wait runs out.
 */
#include "game/foundation/save_backup.h"

#include "engine/core/time.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"

namespace game {

void Save_Backup::OnCreate() {
    isBackupable = false;
    timer = kFirstWait;
    increment = 1;
    Listen(World_Signals::onInit, [this] { World_Controller_onInit(); });
}

void Save_Backup::World_Controller_onInit() {
    isBackupable = true;
    timer = kFirstWait;
}

void Save_Backup::OnUpdate() {
    if (!isBackupable) return;
    if (timer > 0) {
        timer -= eng::Time::Get().deltaTime;
        return;
    }
    // Set before the save, so a missing holder skips this turn instead of retrying every frame.
    timer = kWaitStep * static_cast<float>(increment);
    ++increment;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    if (holder && holder->m_Save()) holder->m_Save()->SaveNow(false, true);
}

}  // namespace game
