/*
 * Divides the revealed places by the world controller's count of revealable things and passes the
 * result to listeners.
 */
#include "game/units/king_discovery.h"

#include <algorithm>

#include "game/foundation/save.h"
#include "game/world/world_controller.h"

namespace game {

King_Discovery::OnDiscoveryPercentageChanged King_Discovery::onDiscoveryPercentageChanged;

float King_Discovery::GetDiscoveryPercentage() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    if (!world) return 0;
    const int revealed = world->fog_Of_War_Inventory.RevealedPlaces();
    const int revealable = World_Controller::maxResources.get();
    // Capped at 1: 30 of 120 gives 0.25, 130 of 120 gives 1.
    const float fraction =
        revealed > 0 && revealable > 0 ? std::min(1.0f, static_cast<float>(revealed) / static_cast<float>(revealable)) : 0;
    // Goes out even when the fraction is unchanged, so a listener that calls this method raises it
    // again.
    if (onDiscoveryPercentageChanged.HasListeners()) onDiscoveryPercentageChanged.Invoke(fraction);
    return fraction;
}

}  // namespace game
