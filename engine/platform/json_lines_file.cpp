#include "engine/platform/json_lines_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {

JsonLinesFile::JsonLinesFile(std::string name, std::int64_t maxBytes)
    : name_(std::move(name)), maxBytes_(std::max<std::int64_t>(1, maxBytes)) {}

bool JsonLinesFile::Append(const Json& record) {
    const std::string line = json::Dump(record) + "\n";
    Files& files = Files::Current();
    const std::string path = files.PathOf(name_);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const std::int64_t kept = ec ? 0 : static_cast<std::int64_t>(size);
    if (kept > 0 && kept + static_cast<std::int64_t>(line.size()) > maxBytes_ && !RollOver()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out) {
        Log::Warning("JsonLinesFile >> could not append to " + name_);
        return false;
    }
    return true;
}

bool JsonLinesFile::RollOver() {
    if (Files::Current().Rename(name_, previousName())) return true;
    Log::Warning("JsonLinesFile >> could not move " + name_ + " aside; the line is dropped");
    return false;
}

}  // namespace eng
