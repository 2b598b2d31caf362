/*
 * Counts the network as okay unless the engine reports it not reachable.
 */
#include "game/foundation/network_status.h"

#include "engine/platform/network.h"

namespace game {

bool NetworkStatus::IsNetworkOkay() {
    return eng::Network::Reachability() != eng::NetworkReachability::NotReachable;
}

}  // namespace game
