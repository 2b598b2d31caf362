#pragma once
// Opens outside links (the rating page, mail). The desktop backend installs an opener that hands
// the link to the system; headless, and until one is installed, the link is only logged and kept
// in the list of links asked for, and reported as not opened: nothing showed it to anyone.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Links {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False when the link is not a mailto:/http(s): link, holds control characters, no opener is
    // installed, or the opener failed.
    static bool Open(const std::string& url);
    // An empty function goes back to logging.
    static void SetOpener(Opener opener);
    // Only mailto:, http: and https: links leave the game (never file: or a program).
    static bool IsAllowed(const std::string& url);
    // A plain address a mailto: link can reach: one '@' between a name and a dotted domain.
    static bool IsMailAddress(const std::string& address);
    // The allowed links asked for while no opener was installed, oldest first.
    static const std::vector<std::string>& Unopened();
};

}  // namespace eng
