#include "game/world/json_fields.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace game {
namespace {

std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

}  // namespace

void Json_Fields::Fail(const std::string& path, const std::string& what) {
    if (ok()) error_ = (path.empty() ? std::string("file") : path) + ": " + what;
}

const nlohmann::json* Json_Fields::Field(const nlohmann::json& obj, const std::string& path, const char* key) {
    if (!ok()) return nullptr;
    if (!obj.is_object()) {
        Fail(path, "is not an object");
        return nullptr;
    }
    auto it = obj.find(key);
    if (it == obj.end()) {
        Fail(Join(path, key), "is missing");
        return nullptr;
    }
    return &*it;
}

const nlohmann::json* Json_Fields::Array(const nlohmann::json& obj, const std::string& path, const char* key) {
    const nlohmann::json* f = Field(obj, path, key);
    if (f && !f->is_array()) {
        Fail(Join(path, key), "is not a list");
        return nullptr;
    }
    return f;
}

const nlohmann::json* Json_Fields::Object(const nlohmann::json& obj, const std::string& path, const char* key) {
    const nlohmann::json* f = Field(obj, path, key);
    if (f && !f->is_object()) {
        Fail(Join(path, key), "is not an object");
        return nullptr;
    }
    return f;
}

void Json_Fields::Read(const nlohmann::json& obj, const std::string& path, const char* key, float& out) {
    const nlohmann::json* f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_number() || !std::isfinite(f->get<double>())) return Fail(Join(path, key), "is not a number");
    if (std::fabs(f->get<double>()) > kMaxNumber) return Fail(Join(path, key), "is out of range");
    out = static_cast<float>(f->get<double>());
}

void Json_Fields::Read(const nlohmann::json& obj, const std::string& path, const char* key, int& out) {
    const nlohmann::json* f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_number_integer()) return Fail(Join(path, key), "is not a whole number");
    auto v = f->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return Fail(Join(path, key), "is out of range");
    out = static_cast<int>(v);
}

void Json_Fields::Read(const nlohmann::json& obj, const std::string& path, const char* key, std::uint64_t& out) {
    const nlohmann::json* f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_number_unsigned()) return Fail(Join(path, key), "is not a whole number >= 0");
    out = f->get<std::uint64_t>();
}

void Json_Fields::Read(const nlohmann::json& obj, const std::string& path, const char* key, bool& out) {
    const nlohmann::json* f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_boolean()) return Fail(Join(path, key), "is not true or false");
    out = f->get<bool>();
}

void Json_Fields::Read(const nlohmann::json& obj, const std::string& path, const char* key, std::string& out) {
    const nlohmann::json* f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_string()) return Fail(Join(path, key), "is not a text");
    out = f->get<std::string>();
}

void Json_Fields::Read(const nlohmann::json& obj, const std::string& path, const char* key, eng::Vec3& out) {
    const nlohmann::json* f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_array() || f->size() != 3) return Fail(Join(path, key), "is not a point [x, y, z]");
    float v[3];
    for (int i = 0; i < 3; ++i) {
        const auto& e = (*f)[i];
        if (!e.is_number() || !std::isfinite(e.get<double>())) return Fail(Join(path, key), "is not a point [x, y, z]");
        v[i] = static_cast<float>(e.get<double>());
    }
    out = {v[0], v[1], v[2]};
}

void Json_Fields::Read(const nlohmann::json& obj, const std::string& path, const char* key, eng::Vec2& out) {
    const nlohmann::json* f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_array() || f->size() != 2 || !(*f)[0].is_number() || !(*f)[1].is_number())
        return Fail(Join(path, key), "is not a pair [x, z]");
    out = {static_cast<float>((*f)[0].get<double>()), static_cast<float>((*f)[1].get<double>())};
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) Fail(Join(path, key), "is not a pair [x, z]");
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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

}  // namespace game
