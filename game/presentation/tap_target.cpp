/*
 * Stores one receiver and its callback, and runs the callback only while the receiver lives.
 */
#include "game/presentation/tap_target.h"

namespace game {

void Tap_Target::Route(eng::Component& owner, Handler tapped) {
    receiver = &owner;
    handler = std::move(tapped);
}

bool Tap_Target::Tap() const {
    if (!IsHeard()) return false;
    handler();
    return true;
}

}  // namespace game
