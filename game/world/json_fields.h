#pragma once
// Typed reads of JSON fields that never throw: the first problem is kept as an error text naming
// the field's path, and every later read is skipped. They read a tree (nlohmann::json) or a
// parsed tape's value (eng::json::Tape::Node), which large files such as world layouts use.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/platform/json_tape.h"

namespace game {

// What a field look-up hands back: a pointer into a tree, or a tape's value (a small handle).
template <class J> struct Json_Field_Of {
    using type = const J*;
};
template <> struct Json_Field_Of<eng::json::Tape::Node> {
    using type = std::optional<eng::json::Tape::Node>;
};
template <class J> using Json_Field = typename Json_Field_Of<J>::type;

class Json_Fields {
public:
    // No number the game reads this way comes near it; past it sizes and conversions overflow.
    static constexpr double kMaxNumber = 1e6;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void Fail(const std::string& path, const std::string& what);

    // The field `key` of `obj`, or null (with an error) when it is missing.
    template <class J> Json_Field<J> Field(const J& obj, const std::string& path, const char* key);
    template <class J> Json_Field<J> Array(const J& obj, const std::string& path, const char* key);
    template <class J> Json_Field<J> Object(const J& obj, const std::string& path, const char* key);

    template <class J> void Read(const J& obj, const std::string& path, const char* key, float& out);
    template <class J> void Read(const J& obj, const std::string& path, const char* key, int& out);
    template <class J> void Read(const J& obj, const std::string& path, const char* key, std::uint64_t& out);
    template <class J> void Read(const J& obj, const std::string& path, const char* key, bool& out);
    template <class J> void Read(const J& obj, const std::string& path, const char* key, std::string& out);
    template <class J> void Read(const J& obj, const std::string& path, const char* key, eng::Vec3& out);  // [x, y, z]
    template <class J> void Read(const J& obj, const std::string& path, const char* key, eng::Vec2& out);  // [x, z]

    // Like Read, but a missing field keeps `out`.
    template <class J, class T>
    void ReadOptional(const J& obj, const std::string& path, const char* key, T& out) {
        if (ok() && obj.is_object() && obj.contains(key)) Read(obj, path, key, out);
    }

private:
    static std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
    // The field, or null (with an error) when it is missing or `is` says no.
    template <class J, class Is>
    Json_Field<J> FieldOfKind(const J& obj, const std::string& path, const char* key, Is is, const char* otherwise);
    template <class J, class Is, class T>
    void ReadOfKind(const J& obj, const std::string& path, const char* key, Is is, const char* otherwise, T& out) {
        if (const Json_Field<J> f = FieldOfKind(obj, path, key, is, otherwise)) out = f->template get<T>();
    }
    // The numbers of an array of n numbers, or false.
    template <class J> static bool Numbers(const J& list, std::size_t n, float* out);
    std::string error_;
};

template <class J>
Json_Field<J> Json_Fields::Field(const J& obj, const std::string& path, const char* key) {
    if (!ok()) return {};
    if (!obj.is_object()) {
        Fail(path, "is not an object");
        return {};
    }
    auto it = obj.find(key);
    if (it == obj.end()) {
        Fail(Join(path, key), "is missing");
        return {};
    }
    if constexpr (std::is_pointer_v<Json_Field<J>>) return &*it;
    else return *it;
}

template <class J, class Is>
Json_Field<J> Json_Fields::FieldOfKind(const J& obj, const std::string& path, const char* key, Is is,
                                       const char* otherwise) {
    Json_Field<J> f = Field(obj, path, key);
    if (f && !is(*f)) {
        Fail(Join(path, key), otherwise);
        return {};
    }
    return f;
}

template <class J>
Json_Field<J> Json_Fields::Array(const J& obj, const std::string& path, const char* key) {
    return FieldOfKind(obj, path, key, [](const J& j) { return j.is_array(); }, "is not a list");
}

template <class J>
Json_Field<J> Json_Fields::Object(const J& obj, const std::string& path, const char* key) {
    return FieldOfKind(obj, path, key, [](const J& j) { return j.is_object(); }, "is not an object");
}

template <class J>
void Json_Fields::Read(const J& obj, const std::string& path, const char* key, float& out) {
    const Json_Field<J> f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_number() || !std::isfinite(f->template get<double>())) return Fail(Join(path, key), "is not a number");
    if (std::fabs(f->template get<double>()) > kMaxNumber) return Fail(Join(path, key), "is out of range");
    out = static_cast<float>(f->template get<double>());
}

template <class J>
void Json_Fields::Read(const J& obj, const std::string& path, const char* key, int& out) {
    const Json_Field<J> f = Field(obj, path, key);
    if (!f) return;
    if (!f->is_number_integer()) return Fail(Join(path, key), "is not a whole number");
    auto v = f->template get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return Fail(Join(path, key), "is out of range");
    out = static_cast<int>(v);
}

template <class J>
void Json_Fields::Read(const J& obj, const std::string& path, const char* key, std::uint64_t& out) {
    ReadOfKind(obj, path, key, [](const J& j) { return j.is_number_unsigned(); }, "is not a whole number >= 0", out);
}

template <class J>
void Json_Fields::Read(const J& obj, const std::string& path, const char* key, bool& out) {
    ReadOfKind(obj, path, key, [](const J& j) { return j.is_boolean(); }, "is not true or false", out);
}

template <class J>
void Json_Fields::Read(const J& obj, const std::string& path, const char* key, std::string& out) {
    ReadOfKind(obj, path, key, [](const J& j) { return j.is_string(); }, "is not a text", out);
}

template <class J>
bool Json_Fields::Numbers(const J& list, std::size_t n, float* out) {
    if (!list.is_array() || list.size() != n) return false;
    std::size_t i = 0;
    for (const auto& e : list) {
        if (!e.is_number()) return false;
        out[i++] = static_cast<float>(e.template get<double>());
    }
    return true;
}

template <class J>
void Json_Fields::Read(const J& obj, const std::string& path, const char* key, eng::Vec3& out) {
    const Json_Field<J> f = Field(obj, path, key);
    if (!f) return;
    float v[3];
    if (!Numbers(*f, 3, v) || !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
        return Fail(Join(path, key), "is not a point [x, y, z]");
    out = {v[0], v[1], v[2]};
}

template <class J>
void Json_Fields::Read(const J& obj, const std::string& path, const char* key, eng::Vec2& out) {
    const Json_Field<J> f = Field(obj, path, key);
    if (!f) return;
    float v[2];
    if (!Numbers(*f, 2, v)) return Fail(Join(path, key), "is not a pair [x, z]");
    out = {v[0], v[1]};
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) Fail(Join(path, key), "is not a pair [x, z]");
}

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
