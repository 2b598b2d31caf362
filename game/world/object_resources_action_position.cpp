/*
 * Hands out stand slots at random and remembers the taken ones in usedPositions, so a slot is not
 * given to a second worker until it is returned.
 */
#include "game/world/object_resources_action_position.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace game {

bool Action_Positions::IsUsed(const eng::Entity* slot) const {
    return std::any_of(usedPositions.begin(), usedPositions.end(), [slot](const auto& r) { return r.get() == slot; });
}

eng::Entity* Action_Positions::GetActionPosition() {
    std::vector<eng::Entity*> free;
    // Slots that are gone, inactive in the hierarchy or already taken are passed over. If none is
    // left the caller gets null and must cope with it.
    for (const eng::Ref<eng::Entity>& s : actionPositions)
        if (s && s->activeInHierarchy() && !IsUsed(s.get())) free.push_back(s.get());
    if (free.empty()) {
        eng::Log::Warning(entity().name() + " >> Action_Positions >> GetUnusedActionPosition return null.");
        return nullptr;
    }
    eng::Entity* slot = free[static_cast<std::size_t>(eng::Random::Global().Range(0, static_cast<int>(free.size())))];
    usedPositions.emplace_back(slot);
    lastPosition = slot->transform().position();
    return slot;
}

// Reserves nothing, so the slot may be in use by someone. An index of -1 picks at random; any
// other index outside the list gives null.
eng::Entity* Action_Positions::GetActionPositionIndex(int index) {
    if (actionPositions.empty()) return nullptr;
    if (index == -1) index = eng::Random::Global().Range(0, static_cast<int>(actionPositions.size()));
    return index >= 0 && static_cast<std::size_t>(index) < actionPositions.size()
               ? actionPositions[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void Action_Positions::ReturnActionPosition(eng::Entity* slot) {
    // Returning a slot that was not taken changes nothing.
    std::erase_if(usedPositions, [slot](const eng::Ref<eng::Entity>& r) { return r.get() == slot; });
}

}  // namespace game
