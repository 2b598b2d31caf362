#pragma once
// Typed reads of JSON fields that never throw: the first problem is kept as an error text naming
// the field's path, and every later read is skipped.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace game {

class Json_Fields {
public:
    // No number the game reads this way comes near it; past it sizes and conversions overflow.
    static constexpr double kMaxNumber = 1e6;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void Fail(const std::string& path, const std::string& what);

    // The field `key` of `obj`, or null (with an error) when it is missing.
    const nlohmann::json* Field(const nlohmann::json& obj, const std::string& path, const char* key);
    const nlohmann::json* Array(const nlohmann::json& obj, const std::string& path, const char* key);
    const nlohmann::json* Object(const nlohmann::json& obj, const std::string& path, const char* key);

    void Read(const nlohmann::json& obj, const std::string& path, const char* key, float& out);
    void Read(const nlohmann::json& obj, const std::string& path, const char* key, int& out);
    void Read(const nlohmann::json& obj, const std::string& path, const char* key, std::uint64_t& out);
    void Read(const nlohmann::json& obj, const std::string& path, const char* key, bool& out);
    void Read(const nlohmann::json& obj, const std::string& path, const char* key, std::string& out);
    void Read(const nlohmann::json& obj, const std::string& path, const char* key, eng::Vec3& out);  // [x, y, z]
    void Read(const nlohmann::json& obj, const std::string& path, const char* key, eng::Vec2& out);  // [x, z]

    // Like Read, but a missing field keeps `out`.
    template <class T>
    void ReadOptional(const nlohmann::json& obj, const std::string& path, const char* key, T& out) {
        if (ok() && obj.is_object() && obj.contains(key)) Read(obj, path, key, out);
    }

private:
    std::string error_;
};

// A compact but diff-friendly dump: values that hold lists of objects are spread over lines, every
// other value (such as one marker) stays on one line.
std::string DumpByLines(const nlohmann::ordered_json& j);

// Rounds to hundredths so that files hold short, exact-looking decimals.
double RoundHundredths(float v);

// The whole text of the file at `path`, or nullopt when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::string& path);

// Reads the file at `path` and parses its text with `parse` (a Result with `error` and `ok()`);
// an error names the file as "<what> '<path>'".
template <class Result, class Parse>
Result LoadJsonFile(const std::string& path, const std::string& what, Parse parse) {
    std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        Result r;
        r.error = "cannot open " + what + " '" + path + "'";
        return r;
    }
    Result r = parse(*text);
    if (!r.ok()) r.error = what + " '" + path + "': " + r.error;
    return r;
}

}  // namespace game
