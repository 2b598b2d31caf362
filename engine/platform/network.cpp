/*
 * Holds one process-wide reachability value, local area network until SetReachability changes it;
 * nothing here probes a real connection.
 */
#include "engine/platform/network.h"

#include "engine/core/static_registry.h"

namespace eng {
namespace {
Static<NetworkReachability>& Current() {
    static Static<NetworkReachability> r{NetworkReachability::ReachableViaLocalAreaNetwork};
    return r;
}
}  // namespace

NetworkReachability Network::Reachability() { return Current(); }
void Network::SetReachability(NetworkReachability r) { Current() = r; }

}  // namespace eng
