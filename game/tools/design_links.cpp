/*
 * Checks the two page addresses and the support mail address of the settings, and returns a
 * message for the first one that fails, naming its cell.
 */
#include "game/tools/design_links.h"

#include <string_view>

#include "engine/platform/links.h"
#include "game/foundation/game_setting_data.h"

namespace game {
namespace {

constexpr const char* kSheet = "Game_Settings";

// A host after the scheme, no spaces or control characters (the opener's own rule).
bool IsWebPage(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    return url.rfind(kScheme, 0) == 0 && url.size() > kScheme.size() && url[kScheme.size()] != '/' &&
           url.find(' ') == std::string::npos && eng::Links::IsAllowed(url);
}

std::string CellError(const char* key, const std::string& value, const char* want) {
    return std::string("the Value cell of \"") + key + "\" in " + kSheet + " holds '" + value +
           "', which is not " + want;
}

}  // namespace

std::string DesignLinksError(const GameSettingData& g) {
    const struct {
        const char* key;
        const std::string& value;
    } pages[] = {{"Privacy Policy Address", g.privacyPolicyUrl}, {"Rating Page Address", g.ratingPageUrl}};
    // An empty cell fails as well, since it does not start with the scheme.
    for (const auto& page : pages)
        if (!IsWebPage(page.value)) return CellError(page.key, page.value, "an https address");
    if (!eng::Links::IsMailAddress(g.supportMailAddress))
        return CellError("Support Mail Address", g.supportMailAddress, "a mail address");
    return {};
}

}  // namespace game
