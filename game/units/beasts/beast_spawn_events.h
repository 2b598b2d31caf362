#pragma once
// The dealer's call for more beasts, owned down here so that the spawner hears it without
// including the requests above it. The request deck derives it.
#include "engine/core/event.h"

namespace game {

struct Beast_Spawn_Events {
    using OnNeedMoreBeast = eng::StaticEvent<int, int>;  // level, amount
    static OnNeedMoreBeast onNeedMoreBeast;              // a hunt lacks that many beasts of the level
};

}  // namespace game
