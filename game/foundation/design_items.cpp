#include "game/foundation/design_items.h"

#include "engine/core/random.h"

namespace game {

std::string Worker_Data::m_AttackSfx() const {
    if (attackSfxs.empty()) return "";
    return attackSfxs[static_cast<std::size_t>(eng::Random::Global().Range(0, static_cast<int>(attackSfxs.size())))];
}

}  // namespace game
