#pragma once
// Files in the data folder. Names are joined to the folder as they stand ("/vlm" -> DIR/vlm).
// Every write is atomic: a temporary file in the same folder is made anew (never opened through a
// link), written, flushed to disk and renamed over the old one, so a crash at any moment leaves
// the old or the new file whole.
// Failures are logged and reported by the return value; nothing throws.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A file's bytes mapped where the system keeps them rather than copied out: privately, so a write
// stays in this process. For large files read whole and let go soon (kept navigation tiles). The
// game never cuts a file down in place (its writes rename a new one over it), which would take
// the mapped bytes away.
class MappedBytes {
public:
    MappedBytes() = default;
    MappedBytes(void* at, std::size_t size) : at_(at), size_(size) {}
    MappedBytes(MappedBytes&& other) noexcept { *this = std::move(other); }
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    ~MappedBytes() { clear(); }

    unsigned char* data() const { return static_cast<unsigned char*>(at_); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<unsigned char> bytes() const { return {data(), size_}; }
    // Unmaps them.
    void clear();

private:
    void* at_ = nullptr;
    std::size_t size_ = 0;
};

class Files {
public:
    explicit Files(std::string folder);

    // The files of the data folder (installed by DataFolder::Init, or by a test).
    static Files& Current();
    static void Install(std::shared_ptr<Files> files);

    const std::string& folder() const { return folder_; }
    std::string PathOf(std::string_view name) const;
    // What a write names its temporary file: the file's name and this.
    static constexpr const char* kTemporarySuffix = ".tmp";

    bool Exists(std::string_view name) const;
    // Empty when the file is missing or is not a regular file that reads (a folder, a FIFO, a
    // device, a read error: said in the log). A present name that reads as nothing is a damaged
    // file to the caller; a read never blocks and never allocates past the file's size.
    std::optional<std::string> ReadText(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;
    // What ReadBytes reads, mapped in place (an empty file maps as no bytes).
    std::optional<MappedBytes> MapBytes(std::string_view name) const;
    // size bytes from offset on; none, with a logged error, when the file holds fewer.
    std::optional<std::vector<std::uint8_t>> ReadRange(std::string_view name, std::uint64_t offset, std::size_t size) const;
    bool WriteText(std::string_view name, std::string_view text);
    // A text made piece by piece, so it is never held whole: `make` hands each piece to `put` in
    // order and says whether all went; a piece `put` refuses, or a false `make`, fails the write.
    using PutText = std::function<bool(std::string_view piece)>;
    bool WriteTextPieces(std::string_view name, const std::function<bool(const PutText& put)>& make);
    bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    // The size of a regular file (0 when missing); empty for anything else (a link, a folder, a
    // FIFO), which the appends refuse.
    std::optional<std::int64_t> RegularSize(std::string_view name) const;
    // Opens a regular file to append to (made when missing), never through a link, never
    // blocking on a FIFO: its descriptor for the caller to close, or -1 (lastError says why).
    // `size` is its length; `endsLine` whether it is empty or ends a line (a kill may cut one short).
    int OpenAppend(std::string_view name, std::int64_t& size, bool& endsLine);
    // Writes all of text at the end of a file opened so, `size` bytes long before; on a failure
    // the file is cut back to `size`, so no part of the text stays (lastError says why).
    bool AppendTo(int fd, std::string_view text, std::int64_t size);
    static void Close(int fd);
    // Renames `from` to `to`; a file over maxBytes goes with its newest whole lines within
    // maxBytes only (written atomically, then the old one deleted).
    bool MoveKeepingTail(std::string_view from, std::string_view to, std::int64_t maxBytes);
    // Deleting a missing file counts as done.
    bool Delete(std::string_view name);
    // Replaces `to` when it exists.
    bool Rename(std::string_view from, std::string_view to);
    // Moves a damaged file out of the way as name + ".damaged-" + the Unix time of the wall clock
    // (then "-2", "-3", ... when taken), so no kept copy ever replaces another. The name it got,
    // or empty when the rename failed.
    std::string KeepAside(std::string_view name);
    // Removes the temporary entries (NAME.tmp) a write cut short by a kill left in the folder,
    // whatever they are but folders (a file, a link, dangling or not, a FIFO), each named in the
    // log; at start, before anything is written.
    void RemoveLeftoverTemporaries();
    // Why the last failed write failed ("Permission denied", "No space left on device").
    const std::string& lastError() const { return lastError_; }

    // Tests: runs after the temporary file is written and flushed, before the rename; returning
    // false makes the write fail at that point, as a crash there would.
    using BeforeRename = std::function<bool(std::string_view name)>;
    void SetBeforeRename(BeforeRename hook) { beforeRename_ = std::move(hook); }

private:
    // `fill` writes the content into the temporary file's descriptor.
    bool WriteAtomic(std::string_view name, const std::function<bool(int fd)>& fill);

    std::string folder_;
    BeforeRename beforeRename_;
    std::string lastError_;
};

}  // namespace eng
