#pragma once
// A wild beast that died stays on the map, unseen, and is ready to come back one second of game
// time later; the King's respawn check then brings it back whole at a new spawn point.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Beast;

class Beast_Respawn : public eng::Component {
public:
    static constexpr float kReadyDelay = 1;  // seconds of game time after death

    eng::Ref<Beast> beast;
    eng::Vec3 respawnPos;
    float timer = 0;
    bool isReadyToRespawn = false;
    eng::RoutineHandle readyCoroutine, respawnCoroutine;

    bool m_IsReadyToRespawn() const { return isReadyToRespawn; }
    // Called by the beast's death: ready once the delay has run out.
    void ReadyToRespawn();
    // Back now at respawnPos when ready (or forced): whole, wandering and registered again.
    void RespawnNoTimer(eng::Vec3 respawnPos, bool isForce);
    // The same after timer seconds of game time, leaving the ready flag as it is.
    void Respawn(float timer, eng::Vec3 respawnPos);

private:
    eng::Routine CountReady();
    eng::Routine CountRespawn(eng::Vec3 at);
    void Revive(eng::Vec3 at);
};

}  // namespace game
