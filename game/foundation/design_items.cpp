/*
 * Picks a random attack sound for workers and beasts through one shared helper.
 */
#include "game/foundation/design_items.h"

#include "engine/core/random.h"

namespace game {

namespace {

std::string AnyOf(const std::vector<std::string>& sounds) {
    // An empty list has no index to draw, so it is answered before the random call.
    if (sounds.empty()) return "";
    return sounds[static_cast<std::size_t>(eng::Random::Global().Range(0, static_cast<int>(sounds.size())))];
}

}  // namespace

std::string Worker_Data::m_AttackSfx() const { return AnyOf(attackSfxs); }

std::string Beast_Data::m_AttackSfx() const { return AnyOf(attackSfxs); }

}  // namespace game
