#pragma once
// The analytics service as the game sees it: set how much it logs, start it, build a named event
// of named parameters (text, integer or boolean, kept in the order added) and record it. The
// local stand-in (local_analytics_service.h) keeps the events in a file of the data folder.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class AnalyticsEvent {
public:
    using Value = std::variant<std::string, int, bool>;
    using Parameter = std::pair<std::string, Value>;

    explicit AnalyticsEvent(std::string name) : name_(std::move(name)) {}
    AnalyticsEvent& AddParam(std::string name, Value value) {
        parameters_.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }

private:
    std::string name_;
    std::vector<Parameter> parameters_;
};

class AnalyticsService {
public:
    enum class LogLevel { Debug, Info, Warning, Error };

    virtual ~AnalyticsService() = default;
    virtual void SetLoggingLevel(LogLevel level) = 0;
    virtual void StartSDK() = 0;
    virtual bool isStarted() const = 0;
    // Events before the start are the caller's to hold or drop; a recorded one is sent as is.
    virtual void RecordEvent(const AnalyticsEvent& event) = 0;
    // Sends what was recorded and still waits (at the game's save points, pause and quit).
    virtual void Flush() = 0;
};

}  // namespace eng
