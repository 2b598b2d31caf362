/*
 * Runs two countdowns in game time, one that sets the ready flag after a death and one that
 * revives after a delay, both on the same timer field. The immediate and the delayed way back meet
 * in Revive.
 */
#include "game/units/beasts/beast_respawn.h"

#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/units/beasts/beast.h"
#include "game/world/fog_of_war_object_set_active.h"

namespace game {

void Beast_Respawn::ReadyToRespawn() {
    StopRoutine(readyCoroutine);
    readyCoroutine = StartRoutine(CountReady());
}

eng::Routine Beast_Respawn::CountReady() {
    timer = kReadyDelay;
    while (timer > 0) {
        co_await eng::NextFrame{};
        // With 0.1 seconds left, a frame of 0.3 ends at 0, not at -0.2.
        timer = std::max(0.0f, timer - Debugger::GameDeltaTime());
    }
    isReadyToRespawn = true;
}

void Beast_Respawn::RespawnNoTimer(eng::Vec3 at, bool isForce) {
    if (!isReadyToRespawn && !isForce) return;
    // Using up the flag makes a second unforced call do nothing until another death has been
    // counted down.
    isReadyToRespawn = false;
    Revive(at);
}

void Beast_Respawn::Respawn(float delay, eng::Vec3 at) {
    timer = delay;
    StopRoutine(respawnCoroutine);
    // The routine holds its own copy of the point; respawnPos changes only when Revive runs.
    respawnCoroutine = StartRoutine(CountRespawn(at));
}

eng::Routine Beast_Respawn::CountRespawn(eng::Vec3 at) {
    while (timer > 0) {
        co_await eng::NextFrame{};
        timer = std::max(0.0f, timer - Debugger::GameDeltaTime());
    }
    Revive(at);
}

void Beast_Respawn::Revive(eng::Vec3 at) {
    Beast* b = beast.get();
    if (!b) return;
    respawnPos = at;
    b->transform().SetPosition(at);
    b->RenewUID();  // a new life keys itself where it stands now
    b->Initialize(nullptr);
    // Only the fog part shows the body again, once it sees the beast.
    if (Fog_Of_War_Object_SetActive* fog = b->fog_Of_War_Object_SetActive.get()) {
        fog->ReviveFromDead();
        fog->DetectNearbyRevealed();
    }
}

}  // namespace game
