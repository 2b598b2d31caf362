#pragma once
// Writes the backup file while the world runs: 30 s after the world is ready, then after waits
// of 30, 60, 90 s and so on, on engine frame time (not the game-speed factor).
#include "engine/scene/component.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Save_Backup : public eng::Component, public Holder_Access {
public:
    bool isBackupable = false;
    float timer = kFirstWait;
    int increment = 1;

    void OnCreate() override;
    void OnUpdate() override;
    void World_Controller_onInit();

    static constexpr float kFirstWait = 30;
    static constexpr float kWaitStep = 30;
};

}  // namespace game
