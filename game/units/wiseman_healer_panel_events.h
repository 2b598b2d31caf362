#pragma once
// What the healer wise man's panel (visitors) shares with the houses: how many workers its
// current grant has healed, which caps the line's instant heals, and its instant heal of a
// house, after which the workers waiting without a house try that one. The panel derives this.
#include "engine/core/event.h"
#include "engine/core/static_registry.h"

namespace game {

class House_Queue;

struct Wiseman_Healer_Panel_Events {
    using OnInstaHeal = eng::StaticEvent<House_Queue*>;
    static eng::Static<int> healCount;
    static OnInstaHeal onInstaHeal;
};

}  // namespace game
