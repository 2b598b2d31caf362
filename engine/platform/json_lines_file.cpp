#include "engine/platform/json_lines_file.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {

JsonLinesFile::JsonLinesFile(std::string name, std::int64_t maxBytes)
    : name_(std::move(name)), maxBytes_(std::max<std::int64_t>(1, maxBytes)) {}

bool JsonLinesFile::Append(const Json& record) {
    const std::string line = json::Dump(record) + "\n";
    Files& files = Files::Current();
    const std::optional<std::int64_t> kept = files.RegularSize(name_);
    if (!kept) return Refuse("it is not a regular file");
    if (*kept > 0 && *kept + static_cast<std::int64_t>(line.size()) > maxBytes_ && !RollOver()) return false;
    if (files.AppendLine(name_, line)) return true;
    if (!files.RegularSize(name_)) return Refuse(files.lastError());
    Log::Warning("JsonLinesFile >> could not append to " + name_ + ": " + files.lastError());
    return false;
}

// A file of any size before the start (an older build, a copy) is cut to the limit as it is
// moved, so the two files stay within about twice the limit.
bool JsonLinesFile::RollOver() {
    // Rolls of this limit move at most the limit and a line; only a file past twice the limit is cut.
    Files& files = Files::Current();
    const std::optional<std::int64_t> size = files.RegularSize(name_);
    const bool oversized = size && *size > 2 * maxBytes_;
    if (oversized ? files.MoveKeepingTail(name_, previousName(), maxBytes_) : files.Rename(name_, previousName()))
        return true;
    Log::Warning("JsonLinesFile >> could not move " + name_ + " aside; the line is dropped");
    return false;
}

// A link, a folder or a FIFO in the file's place is not written through: its events are dropped,
// said once on standard error, and the game plays on.
bool JsonLinesFile::Refuse(const std::string& why) {
    if (!refusalSaid_)
        Log::Alert("JsonLinesFile >> " + Files::Current().PathOf(name_) + " is refused (" + why +
                   "); its events are dropped");
    refusalSaid_ = true;
    return false;
}

}  // namespace eng
