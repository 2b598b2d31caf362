#pragma once
// The device's haptic feedback: a short pulse under the player's finger. A backend installs a
// player (a phone vibrates; the desktop window has no motor and does nothing); with none
// installed, headless, every pulse asked for is kept in a list, so a test can see it was asked.
#include <functional>
#include <vector>

namespace eng {

class Haptics {
public:
    enum class Pulse { Light, Medium, Heavy };
    using Player = std::function<void(Pulse)>;

    static void Play(Pulse pulse);
    // An empty function goes back to keeping the pulses.
    static void SetPlayer(Player player);
    // The pulses asked for while no player was installed, oldest first.
    static const std::vector<Pulse>& Unplayed();
};

}  // namespace eng
