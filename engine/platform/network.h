#pragma once
// Internet reachability as the platform reports it. Neither build asks the operating system:
// it is a setting (reachable over the local network unless the app or a test says otherwise).
namespace eng {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability r);
};

}  // namespace eng
