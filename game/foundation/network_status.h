#pragma once
// Whether the device can reach the internet; the shop's starter pack asks before it shows a
// price.
#include "engine/scene/component.h"

namespace game {

class NetworkStatus : public eng::Component {
public:
    // True when the internet is reachable over a carrier or a local network.
    static bool IsNetworkOkay();
};

}  // namespace game
