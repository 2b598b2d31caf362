#pragma once
// An append-only file of JSON lines in the data folder, one record a line, for the outside
// services' local stand-ins. It never grows past its size limit: a line that would take it past
// the limit first moves the file aside as NAME + ".1" (replacing the older one kept there), so the
// newest lines are kept, at most twice the limit on disk. A line that a kill cut short is ended
// before the next record. Failures are logged, never thrown.
#include <cstdint>
#include <string>

#include "engine/platform/json.h"

namespace eng {

class JsonLinesFile {
public:
    static constexpr const char* kPreviousSuffix = ".1";

    // `name` as Files names it ("/analytics_events.jsonl"); `maxBytes` at least 1.
    JsonLinesFile(std::string name, std::int64_t maxBytes);

    bool Append(const Json& record);

    const std::string& name() const { return name_; }
    std::string previousName() const { return name_ + kPreviousSuffix; }
    std::int64_t maxBytes() const { return maxBytes_; }

private:
    bool RollOver();
    bool Refuse(const std::string& why);

    std::string name_;
    std::int64_t maxBytes_;
    bool refusalSaid_ = false;
};

}  // namespace eng
