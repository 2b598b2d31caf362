#pragma once
// What the game may tell about the device it runs on, without identifying it: the system and
// machine kind (from the operating system), and an install id: 32 random hexadecimal digits made
// on first use and kept in the data folder ("/install_id"), the same for every later start and
// never derived from the device. A damaged file gets a new id.
#include <string>

namespace eng {

class DeviceInfo {
public:
    static constexpr const char* kInstallIdFile = "/install_id";
    static constexpr std::size_t kInstallIdLength = 32;

    // "Linux x86_64" and the like; "unknown" when the system does not say.
    static std::string Model();
    // Read from the data folder, or made and written there.
    static std::string InstallId();
    static bool IsInstallId(const std::string& text);
};

}  // namespace eng
