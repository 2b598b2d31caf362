#pragma once
// The settings of the local event files of the analytics and social reporting, in the data
// folder ("report_settings.json"), read like the video settings: a missing file, an unreadable
// one or a value out of range gives the default (logged). A file that reaches its size rolls
// over, keeping the newest events. The link the player may share is a setting of the same file.
#include <cstdint>
#include <string>

namespace game {

struct Report_Settings {
    static constexpr const char* kSettingsFile = "/report_settings.json";
    static constexpr const char* kAnalyticsFile = "/analytics_events.jsonl";
    static constexpr const char* kSocialFile = "/social_events.jsonl";
    static constexpr std::int64_t kDefaultMaxEventFileBytes = 1 << 20;
    static constexpr std::int64_t kMinEventFileBytes = 1 << 10;
    static constexpr std::int64_t kMaxEventFileBytes = std::int64_t{1} << 30;

    std::int64_t maxEventFileBytes = kDefaultMaxEventFileBytes;
    std::string shareLink;  // what the social reporter's Share posts; none by default
    template <class V> void visit(V& v) {
        v("maxEventFileBytes", maxEventFileBytes);
        v("shareLink", shareLink);
    }

    static Report_Settings Read(const std::string& fileName = kSettingsFile);
};

}  // namespace game
