/*
 * Reads the reporting settings from a JSON file and falls back to defaults, so the caller gets a
 * usable size limit whatever the file holds.
 */
#include "game/analytics/report_settings.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace game {

Report_Settings Report_Settings::Read(const std::string& fileName) {
    Report_Settings settings;
    const std::optional<std::string> text = eng::Files::Current().ReadText(fileName);
    if (!text) return settings;
    // A field that does not match spoils the whole file. The fresh object returned below drops
    // whatever had already been read into settings.
    if (eng::json::ReadStatus st = eng::json::ReadOverwrite(*text, settings); !st || st.mismatches > 0) {
        eng::Log::Warning("Report_Settings >> " + fileName + " is not readable" + (st ? "" : " (" + st.error + ")") +
                          "; the defaults are used");
        return {};
    }
    // Both bounds are allowed. A limit of 500 is below 1024, so it becomes 1048576, while
    // shareLink keeps the value read.
    if (settings.maxEventFileBytes < kMinEventFileBytes || settings.maxEventFileBytes > kMaxEventFileBytes) {
        eng::Log::Warning("Report_Settings >> maxEventFileBytes " + std::to_string(settings.maxEventFileBytes) +
                          " is outside " + std::to_string(kMinEventFileBytes) + " to " +
                          std::to_string(kMaxEventFileBytes) + "; the default is used");
        settings.maxEventFileBytes = kDefaultMaxEventFileBytes;
    }
    return settings;
}

}  // namespace game
