#pragma once
// A fresh data folder for one test: files and in-memory preferences are installed for the test
// and the folder is removed afterwards.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace testing_support {

class TempDataFolder {
public:
    TempDataFolder() {
        std::random_device rd;
        path_ = (std::filesystem::temp_directory_path() / ("village_test_" + std::to_string(rd()) + std::to_string(rd())))
                    .string();
        std::filesystem::create_directories(path_);
        files_ = std::make_shared<eng::Files>(path_);
        prefs_ = eng::Prefs::InMemory();
        eng::Files::Install(files_);
        eng::Prefs::Install(prefs_);
    }
    ~TempDataFolder() {
        eng::Files::Install(nullptr);
        eng::Prefs::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& path() const { return path_; }
    eng::Files& files() { return *files_; }
    std::shared_ptr<eng::Files> filesPtr() { return files_; }
    eng::Prefs& prefs() { return *prefs_; }
    // The texts of the files whose names start with `prefix` (files kept aside, say), sorted.
    std::vector<std::string> TextsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                out.push_back(files_->ReadText("/" + e.path().filename().string()).value_or(""));
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::string path_;
    std::shared_ptr<eng::Files> files_;
    std::shared_ptr<eng::Prefs> prefs_;
};

}  // namespace testing_support
