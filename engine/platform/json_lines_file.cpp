#include "engine/platform/json_lines_file.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {

JsonLinesFile::JsonLinesFile(std::string name, std::int64_t maxBytes)
    : name_(std::move(name)), maxBytes_(std::max<std::int64_t>(1, maxBytes)) {}

JsonLinesFile::~JsonLinesFile() {
    Flush();
    Close();
}

bool JsonLinesFile::Append(const Json& record) {
    const std::string line = json::Dump(record) + "\n";
    // Not open after a failure other than a refusal: the line waits with the others.
    if (fd_ < 0 && !Open() && refused_) return false;
    const std::int64_t held = size_ + static_cast<std::int64_t>(pending_.size());
    if (fd_ >= 0 && held > 0 && held + static_cast<std::int64_t>(line.size()) > maxBytes_ && !RollOver()) return false;
    pending_ += line;
    KeepWithinLimit();
    if (pending_.size() >= kBatchBytes) Flush();
    return true;
}

bool JsonLinesFile::Flush() {
    if (pending_.empty()) return true;
    if (fd_ < 0 && !Open()) return false;
    Files& files = Files::Current();
    if (!files.AppendTo(fd_, pending_, size_)) {
        Failed(files.lastError());
        Close();  // opened afresh for the next try
        return false;
    }
    size_ += static_cast<std::int64_t>(pending_.size());
    pending_.clear();
    failureSaid_ = false;
    return true;
}

bool JsonLinesFile::Open() {
    Files& files = Files::Current();
    bool endsLine = true;
    fd_ = files.OpenAppend(name_, size_, endsLine);
    if (fd_ < 0) {
        // A link, a folder or a FIFO in its place; anything else is a failure to try again.
        refused_ = !files.RegularSize(name_);
        if (refused_) return Refuse(files.lastError());
        Failed(files.lastError());
        return false;
    }
    refused_ = false;
    // A line cut short by a kill ends first, so the next record is not glued onto it.
    if (!endsLine) pending_ = "\n" + pending_;
    return true;
}

void JsonLinesFile::Close() {
    Files::Close(fd_);
    fd_ = -1;
    size_ = 0;
}

// A file of any size before the start (an older build, a copy) is cut to the limit as it is
// moved, so the two files stay within about twice the limit.
bool JsonLinesFile::RollOver() {
    Flush();
    const std::int64_t size = size_;
    Close();
    // Rolls of this limit move at most the limit and a line; only a file past twice the limit is cut.
    Files& files = Files::Current();
    const bool moved = size > 2 * maxBytes_ ? files.MoveKeepingTail(name_, previousName(), maxBytes_)
                                            : files.Rename(name_, previousName());
    Open();
    if (moved) return true;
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
    pending_.clear();
    return false;
}

void JsonLinesFile::Failed(const std::string& why) {
    if (!failureSaid_)
        Log::Alert("JsonLinesFile >> could not write " + Files::Current().PathOf(name_) + " (" + why +
                   "); its events wait for the next try");
    failureSaid_ = true;
}

// While writes fail, the lines that wait are the newest whole ones within the limit (the last
// one at least), as the file itself would keep.
void JsonLinesFile::KeepWithinLimit() {
    if (!failureSaid_ || pending_.empty()) return;
    const std::size_t last = pending_.rfind('\n', pending_.size() - 2);
    const std::size_t lastLine = last == std::string::npos ? pending_.size() : pending_.size() - last - 1;
    const std::size_t limit = std::max(static_cast<std::size_t>(maxBytes_), lastLine);
    if (pending_.size() <= limit) return;
    pending_.erase(0, pending_.find('\n', pending_.size() - limit - 1) + 1);
}

}  // namespace eng
