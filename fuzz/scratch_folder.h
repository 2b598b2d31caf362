#pragma once
// A data folder for one fuzz target, in memory where the machine has it, emptied before each
// input; the log is silenced, so only a crash or a broken promise shows.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace fuzz {

class Scratch_Folder {
public:
    explicit Scratch_Folder(const char* name) {
        namespace fs = std::filesystem;
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = base / ("village_fuzz_" + std::string(name) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        files_ = std::make_shared<eng::Files>(path_.string());
        eng::Files::Install(files_);
        eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    }
    ~Scratch_Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Scratch_Folder(const Scratch_Folder&) = delete;
    Scratch_Folder& operator=(const Scratch_Folder&) = delete;

    // Removes what the last input left, and installs fresh in-memory preferences.
    void Clear() {
        for (const auto& e : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(e.path());
        eng::Prefs::Install(eng::Prefs::InMemory());
    }
    // A plain write (no flush to disk): the loaders are what is tested.
    void Put(const std::string& name, std::string_view text) const {
        std::ofstream(path_ / name, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    eng::Files& files() { return *files_; }
    std::shared_ptr<eng::Files> filesPtr() { return files_; }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
    std::shared_ptr<eng::Files> files_;
};

// A broken promise of a loader: reported like a crash, so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
