/*
 * Lets outside links through by scheme and gives them to one opener function shared by the whole
 * process. Open checks the link first, so a refused one is logged but never listed; an allowed one
 * goes to the opener, whose result is returned, or onto the unopened list when the opener is
 * empty.
 */
#include "engine/platform/links.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/static_registry.h"

namespace eng {
namespace {

Links::Opener& CurrentOpener() {
    static Links::Opener opener;
    return opener;
}

Static<std::vector<std::string>>& UnopenedLinks() {
    static Static<std::vector<std::string>> links;
    return links;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

bool Links::IsAllowed(const std::string& url) {
    // Unsigned, because bytes of UTF-8 text above 0x7f would be negative in a signed char and be
    // refused as control characters.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return (StartsWith(url, "https://") && url.size() > 8) || (StartsWith(url, "http://") && url.size() > 7) ||
           (StartsWith(url, "mailto:") && url.size() > 7);
}

bool Links::IsMailAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos)
        return false;
    for (unsigned char c : address)
        if (!(std::isalnum(c) || c == '@' || c == '.' || c == '-' || c == '_' || c == '+')) return false;
    // A domain of dotted names: "name@host" alone reaches no one.
    const std::string domain = address.substr(at + 1);
    // front() and back() need a non-empty domain, which the check of at + 1 above ensures.
    return domain.find('.') != std::string::npos && domain.find("..") == std::string::npos &&
           domain.front() != '.' && domain.back() != '.' && domain.front() != '-';
}

bool Links::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Not opening the link '" + url + "'");
        return false;
    }
    if (!CurrentOpener()) {
        Log::Info("Open link: " + url);
        UnopenedLinks().get().push_back(url);
        return false;
    }
    return CurrentOpener()(url);
}

const std::vector<std::string>& Links::Unopened() { return UnopenedLinks().get(); }

void Links::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace eng
