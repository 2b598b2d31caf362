#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/data_folder.h"

namespace eng {
namespace {

std::shared_ptr<Files> g_current;

std::string ErrorText() { return std::strerror(errno); }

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

// The rename is only durable once the folder itself is on disk.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Files::Files(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

Files& Files::Current() {
    if (!g_current) g_current = std::make_shared<Files>(DataFolder::Path());
    return *g_current;
}

void Files::Install(std::shared_ptr<Files> files) { g_current = std::move(files); }

std::string Files::PathOf(std::string_view name) const {
    if (!name.empty() && name.front() == '/') return folder_ + std::string(name);
    return folder_ + "/" + std::string(name);
}

bool Files::Exists(std::string_view name) const { return ::access(PathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> Files::ReadText(std::string_view name) const {
    // Straight into the string: a grown save runs to hundreds of kilobytes, read at every start.
    std::ifstream in(PathOf(name), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    if (size < 0 || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Log::Error("Files >> could not read " + PathOf(name));
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(std::string_view name) const {
    // Straight into the vector: kept navigation tiles run to megabytes.
    std::ifstream in(PathOf(name), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Files >> could not read " + PathOf(name));
        return std::nullopt;
    }
    return bytes;
}

bool Files::WriteText(std::string_view name, std::string_view text) {
    return WriteAtomic(name, text.data(), text.size());
}

bool Files::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(name, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::WriteAtomic(std::string_view name, const char* data, std::size_t size) {
    const std::string path = PathOf(name);
    const std::string tmp = path + kTemporarySuffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        lastError_ = ErrorText();
        Log::Error("Files >> could not create " + tmp + ": " + lastError_);
        return false;
    }
    bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    std::string why = ok ? "" : ErrorText();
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

void Files::RemoveLeftoverTemporaries() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (!file.ends_with(kTemporarySuffix) || !it->is_regular_file(ec)) continue;
        if (Delete("/" + file)) Log::Warning("Files >> removed " + PathOf(file) + ", left by a write that was cut short");
    }
}

bool Files::Delete(std::string_view name) {
    const std::string path = PathOf(name);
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

std::string Files::KeepAside(std::string_view name) {
    using namespace std::chrono;
    const auto now = duration_cast<seconds>(WallClock::Current().UtcNow().time_since_epoch()).count();
    const std::string stem = std::string(name) + ".damaged-" + std::to_string(now);
    std::string aside = stem;
    for (int n = 2; Exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    return Rename(name, aside) ? aside : std::string();
}

}  // namespace eng
