/*
 * Turns each analytics event into a JSON object and appends it to a file, which is written out on
 * Flush. Events recorded before StartSDK are dropped, not held back for later.
 */
#include "engine/platform/local_analytics_service.h"

#include "engine/core/log.h"

namespace eng {

LocalAnalyticsService::LocalAnalyticsService(std::string fileName, std::int64_t maxFileBytes, std::string userId)
    : file_(std::move(fileName), maxFileBytes), userId_(std::move(userId)) {}

void LocalAnalyticsService::StartSDK() {
    started_ = true;
    if (level_ <= LogLevel::Info) Log::Info("Analytics >> started; events are kept in " + file_.name());
}

Json LocalAnalyticsService::LineOf(const AnalyticsEvent& event, const std::string& userId) {
    Json parameters = Json::object();
    // The visitor is generic, so a value enters the JSON with its own type rather than as text; a
    // repeated name would overwrite the earlier value.
    for (const auto& parameter : event.parameters())
        std::visit([&parameters, &parameter](const auto& v) { parameters[parameter.first] = v; }, parameter.second);
    Json line = Json::object();
    line["event"] = event.name();
    line["userID"] = userId;
    line["parameters"] = std::move(parameters);
    return line;
}

void LocalAnalyticsService::RecordEvent(const AnalyticsEvent& event) {
    if (!started_) return;
    file_.Append(LineOf(event, userId_));
}

}  // namespace eng
