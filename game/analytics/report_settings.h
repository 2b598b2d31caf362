#pragma once
// The settings of the local event files of the analytics and social reporting, in the data
// folder ("report_settings.json"), read like the video settings: a missing file, an unreadable
// one or a value out of range gives the default (logged). A file that reaches its size rolls
// over, keeping the newest events.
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
    template <class V> void visit(V& v) { v("maxEventFileBytes", maxEventFileBytes); }

    static Report_Settings Read(const std::string& fileName = kSettingsFile);
};

}  // namespace game
