#include "game/world/json_fields.h"

#include <cmath>
#include <fstream>

namespace game {

void Json_Fields::Fail(const std::string& path, const std::string& what) {
    if (ok()) error_ = (path.empty() ? std::string("file") : path) + ": " + what;
}

namespace {

// True when the value holds a list of objects somewhere; such values are spread over lines.
bool HoldsObjectList(const nlohmann::ordered_json& j) {
    if (!j.is_structured()) return false;
    for (const auto& e : j) {
        if (j.is_array() && e.is_object()) return true;
        if (HoldsObjectList(e)) return true;
    }
    return false;
}

std::string DumpIndented(const nlohmann::ordered_json& j, const std::string& pad) {
    if (!HoldsObjectList(j)) return j.dump();
    std::string inner = pad + "  ";
    std::string out = j.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        out += first ? "" : ",\n";
        out += inner;
        if (j.is_object()) out += nlohmann::ordered_json(it.key()).dump() + ": ";
        out += DumpIndented(it.value(), inner);
        first = false;
    }
    return out + "\n" + pad + (j.is_object() ? "}" : "]");
}

}  // namespace

std::string DumpByLines(const nlohmann::ordered_json& j) { return DumpIndented(j, ""); }

double RoundHundredths(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Read at its size in one go: a layout runs to hundreds of kilobytes, read at every start.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

}  // namespace game
