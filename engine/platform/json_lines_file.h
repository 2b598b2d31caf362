#pragma once
// An append-only file of JSON lines in the data folder, one record a line, for the outside
// services' local stand-ins. The file stays open: lines gather in memory and are written at each
// Flush (the caller's save points, pause and quit), whenever a batch fills and when the file
// object goes, so a kill loses at most the lines since the last flush, as it loses the play
// since the last save.
//
// It never grows past its size limit: a line that would take it past the limit first moves the
// file aside as NAME + ".1" (replacing the older one kept there), so the newest lines are kept, at
// most twice the limit on disk. A line that a kill cut short is ended before the next record. A
// link, a folder or a FIFO in its place is refused: its lines are dropped, said once. A write that
// fails (a full disk) is said once and its lines are kept, the newest within the limit, for the
// next flush. Nothing is thrown.
#include <cstdint>
#include <string>

#include "engine/platform/json.h"

namespace eng {

class JsonLinesFile {
public:
    static constexpr const char* kPreviousSuffix = ".1";
    static constexpr std::size_t kBatchBytes = 64 * 1024;  // written at once when this much waits

    // `name` as Files names it ("/analytics_events.jsonl"); `maxBytes` at least 1.
    JsonLinesFile(std::string name, std::int64_t maxBytes);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Keeps the record for the next write; false when it is dropped (a refused file, a roll-over
    // that failed).
    bool Append(const Json& record);
    // Writes the lines kept; false when they could not be written (they wait for the next).
    bool Flush();

    const std::string& name() const { return name_; }
    std::string previousName() const { return name_ + kPreviousSuffix; }
    std::int64_t maxBytes() const { return maxBytes_; }

private:
    bool Open();
    void Close();
    bool RollOver();
    bool Refuse(const std::string& why);
    void Failed(const std::string& why);
    void KeepWithinLimit();

    std::string name_;
    std::int64_t maxBytes_;
    int fd_ = -1;
    std::int64_t size_ = 0;  // of the open file, as written
    std::string pending_;    // lines not yet written
    bool refused_ = false;  // a link, a folder or a FIFO stood there at the last open
    bool refusalSaid_ = false;
    bool failureSaid_ = false;  // till a write goes through
};

}  // namespace eng
