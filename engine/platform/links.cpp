#include "engine/platform/links.h"

#include "engine/core/log.h"

namespace eng {
namespace {

Links::Opener& CurrentOpener() {
    static Links::Opener opener;
    return opener;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

bool Links::IsAllowed(const std::string& url) {
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return (StartsWith(url, "https://") && url.size() > 8) || (StartsWith(url, "http://") && url.size() > 7) ||
           (StartsWith(url, "mailto:") && url.size() > 7);
}

bool Links::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Not opening the link '" + url + "'");
        return false;
    }
    if (!CurrentOpener()) {
        Log::Info("Open link: " + url);
        return false;
    }
    return CurrentOpener()(url);
}

void Links::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace eng
