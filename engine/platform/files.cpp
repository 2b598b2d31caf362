/*
 * Reads, maps, replaces and appends to files named relative to one folder. Whole-file reads and
 * mappings pass through TakeRegular, which opens the file, refuses what is not a regular one and
 * closes it again. Whole-file writes pass through WriteAtomic, which fills a temporary file and
 * renames it over the target, so a reader finds the old content or the new and never a part. The
 * system calls leave their reason in errno, and the order of steps around a failure keeps it until
 * its text is taken.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/data_folder.h"

namespace eng {
namespace {

std::shared_ptr<Files> g_current;

// Reads errno, so it has to be called before any other call can change it.
std::string ErrorText() { return std::strerror(errno); }

// One write may take only part of the data, so it goes on from where the last one stopped, and a
// call interrupted by a signal is repeated. On false, errno still holds the reason, and some of
// the data may already be in the file.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Removes an entry whatever it is (a file, a link without following it, a FIFO, a folder).
bool RemoveEntry(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return !ec;
}

// The temporary file is made anew, never opened through what stands at its name: a link planted
// there would send the save to its target. Whatever stands there is left over from another write
// and goes first.
int CreateTemporary(const std::string& tmp) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(tmp.c_str(), kFlags, 0644);
    // Tried again just once, still with O_EXCL: if something new takes the name in between, the
    // open fails rather than use it.
    if (fd < 0 && errno == EEXIST && RemoveEntry(tmp)) fd = ::open(tmp.c_str(), kFlags, 0644);
    return fd;
}

// The last whole lines of a file of `size` bytes that fit in `maxBytes`, copied a block at a
// time: the file may run to gigabytes.
bool CopyTailLines(int in, std::int64_t size, std::int64_t maxBytes, int out) {
    std::int64_t at = std::max<std::int64_t>(size - maxBytes, 0);
    char before = '\n';
    // Looks at the byte before the cut to tell whether the cut falls between lines. For
    // "aaaa\nbb\ncc\n" (11 bytes) and maxBytes 6, at is 5 and byte 4 is a newline, so "bb\ncc\n"
    // is copied whole. With maxBytes 5, at is 6, inside "bb", and only "cc\n" is copied. If that
    // byte cannot be read, the first line counts as cut.
    bool lineStart = at == 0 || (::pread(in, &before, 1, at - 1) == 1 && before == '\n');
    std::vector<char> block(std::size_t{1} << 20);
    while (at < size) {
        const ssize_t n = ::pread(in, block.data(), std::min<std::int64_t>(block.size(), size - at), at);
        if (n < 0 && errno == EINTR) continue;
        // An early end of the file is a failure too, so the caller does not take a short copy for
        // the whole tail.
        if (n <= 0) return false;
        const char* data = block.data();
        std::size_t count = static_cast<std::size_t>(n);
        if (!lineStart) {
            const char* end = static_cast<const char*>(std::memchr(data, '\n', count));
            // Without a newline in this block the whole block belongs to the cut line, and the
            // search goes on in the next one. A tail with no newline at all copies nothing.
            const std::size_t skip = end ? static_cast<std::size_t>(end - data) + 1 : count;
            lineStart = end != nullptr;
            data += skip;
            count -= skip;
        }
        if (!WriteAll(out, data, count)) return false;
        at += n;
    }
    return true;
}

// The rename is only durable once the folder itself is on disk.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported: by now the rename has taken effect, and only its durability is in question.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Opens a whole file to read: the open never blocks (a FIFO in place of a file waits for no
// writer), and what is not a regular file is refused before a byte is allocated. `take` reads the
// open file of the size given, or says why it could not.
template <class Out, class Take>
std::optional<Out> TakeRegular(const std::string& path, Take&& take) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file gives an empty result without a log line, as it is an ordinary case; a
        // caller that must tell it from an unreadable one asks Exists.
        if (errno != ENOENT) Log::Error("Files >> could not open " + path + ": " + ErrorText());
        return std::nullopt;
    }
    std::optional<Out> out;
    std::string why;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        why = ErrorText();
    else if (!S_ISREG(st.st_mode))
        why = "it is not a regular file";
    else
        out = take(fd, static_cast<std::size_t>(st.st_size), why);
    ::close(fd);
    // The text in why decides, not out: a take that failed midway still returns a value, and that
    // value is dropped here.
    if (why.empty()) return out;
    Log::Error("Files >> could not read " + path + ": " + why);
    return std::nullopt;
}

// Straight into the buffer, sized once by the file's own size: a grown save runs to hundreds of
// kilobytes, kept navigation tiles to megabytes.
template <class Buffer>
std::optional<Buffer> ReadWhole(const std::string& path) {
    return TakeRegular<Buffer>(path, [](int fd, std::size_t size, std::string& why) {
        // A file that shrinks under the read ends where it ends; one that grows is read to its old size.
        Buffer out(size, typename Buffer::value_type{});
        char* data = reinterpret_cast<char*>(out.data());
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, data + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) why = ErrorText();
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
        return out;
    });
}

}  // namespace

// "/data//" becomes "/data", while "/" alone stays. PathOf relies on this when it puts the slash
// between folder and name.
Files::Files(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

Files& Files::Current() {
    // Use before any Install settles on the folder DataFolder::Path gives, creating it if needed.
    if (!g_current) g_current = std::make_shared<Files>(DataFolder::Path());
    return *g_current;
}

// References handed out by Current before this call stay valid only while someone else still
// shares the old object.
void Files::Install(std::shared_ptr<Files> files) { g_current = std::move(files); }

// "/prefs.json" and "prefs.json" name the same file: a leading slash means the data folder, not
// the root of the file system.
std::string Files::PathOf(std::string_view name) const {
    if (!name.empty() && name.front() == '/') return folder_ + std::string(name);
    return folder_ + "/" + std::string(name);
}

bool Files::Exists(std::string_view name) const { return ::access(PathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> Files::ReadText(std::string_view name) const {
    return ReadWhole<std::string>(PathOf(name));
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(std::string_view name) const {
    return ReadWhole<std::vector<std::uint8_t>>(PathOf(name));
}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    // Without this check a move onto itself would unmap the very bytes it is to keep.
    if (this == &other) return *this;
    clear();
    // The other object is left empty, so the mapping has one owner and is unmapped once.
    at_ = std::exchange(other.at_, nullptr);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

void MappedBytes::clear() {
    if (at_) ::munmap(at_, size_);
    at_ = nullptr;
    size_ = 0;
}

std::optional<MappedBytes> Files::MapBytes(std::string_view name) const {
    return TakeRegular<MappedBytes>(PathOf(name), [](int fd, std::size_t size, std::string& why) {
        // mmap refuses a length of zero, so an empty file becomes an empty MappedBytes, which is
        // still a success.
        if (size == 0) return MappedBytes();
        // The mapping stays valid after TakeRegular closes the descriptor. Being private, it lets
        // the caller change the bytes in memory without changing the file.
        void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) return MappedBytes(at, size);
        why = ErrorText();
        return MappedBytes();
    });
}

// All or nothing: 20 bytes asked at offset 90 of a 100-byte file yield 10, then the end, and the
// result is empty. A missing file is logged here, unlike in the whole-file reads.
std::optional<std::vector<std::uint8_t>> Files::ReadRange(std::string_view name, std::uint64_t offset,
                                                          std::size_t size) const {
    const std::string path = PathOf(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Files >> could not open " + path + ": " + ErrorText());
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, out.data() + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got == size) return out;
    Log::Error("Files >> could not read " + std::to_string(size) + " bytes at " + std::to_string(offset) + " of " + path);
    return std::nullopt;
}

bool Files::WriteText(std::string_view name, std::string_view text) {
    return WriteAtomic(name, [&](int fd) { return WriteAll(fd, text.data(), text.size()); });
}

// make hands its text over piece by piece, so the whole never has to be in memory at once. put
// returns false when a write fails, and make has to return false then for the old file to be kept.
bool Files::WriteTextPieces(std::string_view name, const std::function<bool(const PutText& put)>& make) {
    return WriteAtomic(name, [&](int fd) {
        int failure = 0;  // the write's own errno: making the pieces after it may change errno
        const bool ok = make([&](std::string_view piece) {
            if (WriteAll(fd, piece.data(), piece.size())) return true;
            failure = errno;
            return false;
        });
        // WriteAtomic takes the reason for the failure from errno.
        if (!ok && failure != 0) errno = failure;
        return ok;
    });
}

bool Files::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(name, [&](int fd) {
        return WriteAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    });
}

bool Files::WriteAtomic(std::string_view name, const std::function<bool(int fd)>& fill) {
    const std::string path = PathOf(name);
    // The temporary file stands beside its target, since a rename replaces a file in one step only
    // within one file system.
    const std::string tmp = path + kTemporarySuffix;
    int fd = CreateTemporary(tmp);
    if (fd < 0) {
        lastError_ = ErrorText();
        Log::Error("Files >> could not create " + tmp + ": " + lastError_);
        return false;
    }
    // The data has to reach the disk before the rename, or a power cut could leave the new name on
    // a file without its content.
    bool ok = fill(fd) && ::fsync(fd) == 0;
    // Taken before close, which may set errno anew.
    std::string why = ok ? "" : ErrorText();
    // A close can report a late write error. It counts only when nothing failed earlier, so the
    // first reason is the one told.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrorText();
    }
    if (ok && beforeRename_ && !beforeRename_(name)) {
        ok = false;
        why = "interrupted before the rename";
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = ErrorText();
    }
    if (!ok) {
        lastError_ = why;
        ::unlink(tmp.c_str());
        Log::Error("Files >> could not write " + path + ": " + why + "; the old file is kept");
        return false;
    }
    SyncFolder(folder_);
    return true;
}

// A missing file has size 0, while an empty result means that something other than a regular file
// stands there or that it cannot be examined. lstat does not follow links, so a link is refused as
// well.
std::optional<std::int64_t> Files::RegularSize(std::string_view name) const {
    struct stat st {};
    if (::lstat(PathOf(name).c_str(), &st) != 0)
        return errno == ENOENT ? std::optional<std::int64_t>(0) : std::nullopt;
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
}

// On success the caller owns the descriptor and gives it back through Close; size and endsLine are
// set only then. An empty file counts as ending its line, and so does one whose last byte cannot
// be read.
int Files::OpenAppend(std::string_view name, std::int64_t& size, bool& endsLine) {
    const std::string path = PathOf(name);
    // Never through a link, never waiting on a FIFO; what opens must be a plain file.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        lastError_ = errno == ELOOP ? "it is a link" : ErrorText();
        return -1;
    }
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated || !S_ISREG(st.st_mode)) {
        lastError_ = stated ? "it is not a regular file" : ErrorText();
        ::close(fd);
        return -1;
    }
    char last = '\n';
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
    size = static_cast<std::int64_t>(st.st_size);
    endsLine = last == '\n';
    lastError_.clear();
    return fd;
}

// size has to be the file's length before this append. If the disk fills after 30 of 80 bytes on a
// 1000-byte file, the file is cut back to 1000, so no half line stays.
bool Files::AppendTo(int fd, std::string_view text, std::int64_t size) {
    if (WriteAll(fd, text.data(), text.size())) return true;
    // Kept before ftruncate, which may change errno.
    lastError_ = ErrorText();
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) Log::Error("Files >> could not cut back a part written: " + ErrorText());
    return false;
}

void Files::Close(int fd) {
    if (fd >= 0) ::close(fd);
}

// A file within the limit is simply renamed. A longer one has its last lines written to the new
// name first and is deleted only after that succeeded, so a failure on the way loses nothing.
bool Files::MoveKeepingTail(std::string_view from, std::string_view to, std::int64_t maxBytes) {
    const std::optional<std::int64_t> size = RegularSize(from);
    if (!size) return false;
    if (*size <= maxBytes) return Rename(from, to);
    const int in = ::open(PathOf(from).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        lastError_ = ErrorText();
        return false;
    }
    const bool ok = WriteAtomic(to, [&](int out) { return CopyTailLines(in, *size, maxBytes, out); });
    ::close(in);
    return ok && Delete(from);
}

// Looks only at the folder's own entries, not into subfolders. It cannot tell a leftover from a
// write still going on, so it has to run before writing starts, as DataFolder::Init does.
void Files::RemoveLeftoverTemporaries() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // A folder is nothing a write left; a write clears even that from its own name.
        if (!file.ends_with(kTemporarySuffix) || it->symlink_status(ec).type() == fs::file_type::directory)
            continue;
        if (::unlink(PathOf(file).c_str()) == 0)
            Log::Warning("Files >> removed " + PathOf(file) + ", left by a write that was cut short");
        else
            Log::Error("Files >> could not remove " + PathOf(file));
    }
}

bool Files::Delete(std::string_view name) {
    const std::string path = PathOf(name);
    // A file already gone counts as deleted, so calling this twice does no harm.
    if (std::remove(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Files >> could not delete " + path + ": " + ErrorText());
    return false;
}

bool Files::Rename(std::string_view from, std::string_view to) {
    const std::string a = PathOf(from), b = PathOf(to);
    if (::rename(a.c_str(), b.c_str()) == 0) {
        SyncFolder(folder_);
        return true;
    }
    Log::Error("Files >> could not rename " + a + " to " + b + ": " + ErrorText());
    return false;
}

// Returns the new name, or an empty string when the rename fails and the file stays where it was.
std::string Files::KeepAside(std::string_view name) {
    using namespace std::chrono;
    const auto now = duration_cast<seconds>(WallClock::Current().UtcNow().time_since_epoch()).count();
    const std::string stem = std::string(name) + ".damaged-" + std::to_string(now);
    std::string aside = stem;
    // A rename would replace an earlier kept file, so a free name is sought: a second one in the
    // same second gets "-2", the next "-3".
    for (int n = 2; Exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    return Rename(name, aside) ? aside : std::string();
}

}  // namespace eng
