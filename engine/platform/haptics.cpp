/*
 * Hands a pulse to the installed player, or appends it to a list while the player is an empty
 * function.
 */
#include "engine/platform/haptics.h"

#include "engine/core/static_registry.h"

namespace eng {
namespace {

Haptics::Player& CurrentPlayer() {
    static Haptics::Player player;
    return player;
}

Static<std::vector<Haptics::Pulse>>& UnplayedPulses() {
    static Static<std::vector<Haptics::Pulse>> pulses;
    return pulses;
}

}  // namespace

void Haptics::Play(Pulse pulse) {
    if (CurrentPlayer()) {
        CurrentPlayer()(pulse);
        return;
    }
    UnplayedPulses().get().push_back(pulse);
}

void Haptics::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

// Nothing here empties the list, so pulses from before a player was set stay in it.
const std::vector<Haptics::Pulse>& Haptics::Unplayed() { return UnplayedPulses().get(); }

}  // namespace eng
