#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <random>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {

std::string DeviceInfo::Model() {
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    return std::string(name.sysname) + " " + name.machine;
}

bool DeviceInfo::IsInstallId(const std::string& text) {
    if (text.size() != kInstallIdLength) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceInfo::InstallId() {
    Files& files = Files::Current();
    if (std::optional<std::string> kept = files.ReadText(kInstallIdFile)) {
        std::string id = *kept;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (IsInstallId(id)) return id;
        Log::Warning("DeviceInfo >> the install id file is damaged; a new id is made");
    } else if (files.Exists(kInstallIdFile)) {
        // A folder or a FIFO in its place would refuse every new id: it goes aside.
        Log::Warning(
            "DeviceInfo >> the install id file cannot be read; it is kept aside and a new id is made");
        files.KeepAside(kInstallIdFile);
    }
    // Our own randomness, not the game's seeded one: the id must differ between installs.
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < kInstallIdLength; ++i) id += kHex[digit(device)];
    if (!files.WriteText(kInstallIdFile, id + "\n"))
        Log::Warning("DeviceInfo >> the install id could not be kept: " + files.lastError());
    return id;
}

}  // namespace eng
