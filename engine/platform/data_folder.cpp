/*
 * Settles which folder holds the app's data and opens the file stores in it. Init tries the
 * override, then the platform default, then the headless one, and records the path and installs
 * Files and then Prefs, which goes through that same Files, only once the folder exists. Path
 * picks a default by itself when no path is recorded yet, and installs nothing. The platform
 * default and the app name therefore have to be set before either is called.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace eng {
namespace {
std::string g_platformDefault;
std::string g_path;

// Function-local, so a program may set it from a static initialiser.
std::string& AppName() {
    static std::string name;
    return name;
}
}  // namespace

void DataFolder::SetPlatformDefault(std::string folder) { g_platformDefault = std::move(folder); }

void DataFolder::SetAppName(std::string name) { AppName() = std::move(name); }

// A variable that is set but empty counts as unset. With the name "game", XDG_DATA_HOME=/data
// gives /data/game, and with neither variable the result is ./.local/share/game.
std::string DataFolder::HeadlessDefault() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/" + AppName();
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + AppName();
}

bool DataFolder::Create(const std::string& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec)) return true;
    std::string why = "cannot use the data folder '" + folder + "': " +
                      (ec ? ec.message() : std::string("it is not a folder"));
    if (error) *error = why;
    else Log::Error(why);
    return false;
}

std::string DataFolder::Init(const std::string& overrideDir) {
    std::string folder = !overrideDir.empty() ? overrideDir
                         : !g_platformDefault.empty() ? g_platformDefault
                                                      : HeadlessDefault();
    std::string error;
    if (!Create(folder, &error)) return error;
    g_path = folder;
    auto files = std::make_shared<Files>(folder);
    files->RemoveLeftoverTemporaries();
    Files::Install(files);
    Prefs::Install(Prefs::OpenFile(files, kPrefsFile));
    return "";
}

const std::string& DataFolder::Path() {
    if (g_path.empty()) {
        std::string folder = !g_platformDefault.empty() ? g_platformDefault : HeadlessDefault();
        // A failure here is only logged and the path is kept all the same, so later calls do not
        // try again.
        Create(folder);
        g_path = folder;
    }
    return g_path;
}

}  // namespace eng
