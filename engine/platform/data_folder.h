#pragma once
// The folder that holds saves, preferences and logs: --data-dir DIR when given, else the
// platform's per-user folder (the desktop backend supplies it), else, headless,
// $XDG_DATA_HOME/NAME or ~/.local/share/NAME, NAME being the app's name (SetAppName). Created
// when missing.
#include <string>

namespace eng {

class DataFolder {
public:
    // Resolves and creates the folder, removes what writes cut short by a kill left there, then
    // installs Files::Current() and a Prefs file in it.
    // Returns an error text (empty when the folder is ready).
    static std::string Init(const std::string& overrideDir);
    // The folder in use; resolves the default on first use.
    static const std::string& Path();
    // The desktop backend's per-user folder; used when no --data-dir is given.
    static void SetPlatformDefault(std::string folder);
    // The program's name, handed in at start by the app (and the test programs).
    static void SetAppName(std::string name);
    static std::string HeadlessDefault();
    // Creates the folder and its parents; on failure false, with the reason in *error when given,
    // else in the log.
    static bool Create(const std::string& folder, std::string* error = nullptr);

    static constexpr const char* kPrefsFile = "/prefs.json";
};

struct BuildInfo {
    // True in development builds (debug and sanitizer builds), false in release.
    static constexpr bool IsDevelopmentBuild() {
#ifdef VILLAGE_DEBUG_BUILD
        return true;
#else
        return false;
#endif
    }
    static constexpr const char* Name() { return IsDevelopmentBuild() ? "development" : "release"; }
    // The game's name and version as the player sees them (the support mail quotes both).
    static constexpr const char* ProductName() { return "Village"; }
    static constexpr const char* Version() { return "0.1.0"; }
};

}  // namespace eng
