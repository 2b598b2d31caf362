#pragma once
// Our stand-in for the analytics service: nothing leaves the machine. Each recorded event is one
// JSON line appended to a file of the data folder, written at each flush:
//   {"event":"requestPopup","userID":"<install id>","parameters":{"workerType":"Hunter",...}}
// with the parameters in the order they were added. The user id is the caller's (a random
// install id, never a device identifier). Its start is logged at the info level and below
// (quiet in release builds, as every log line is); the events only go to the file.
#include <cstdint>
#include <string>

#include "engine/platform/analytics_service.h"
#include "engine/platform/json_lines_file.h"

namespace eng {

class LocalAnalyticsService : public AnalyticsService {
public:
    LocalAnalyticsService(std::string fileName, std::int64_t maxFileBytes, std::string userId);

    void SetLoggingLevel(LogLevel level) override { level_ = level; }
    void StartSDK() override;
    bool isStarted() const override { return started_; }
    void RecordEvent(const AnalyticsEvent& event) override;
    void Flush() override { file_.Flush(); }

    LogLevel loggingLevel() const { return level_; }
    const JsonLinesFile& file() const { return file_; }
    // The line an event is kept as.
    static Json LineOf(const AnalyticsEvent& event, const std::string& userId);

private:
    JsonLinesFile file_;
    std::string userId_;
    LogLevel level_ = LogLevel::Warning;
    bool started_ = false;
};

}  // namespace eng
