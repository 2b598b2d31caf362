#pragma once
// Saved records as JSON. A record lists its fields once, in declaration order:
//   template <class V> void visit(V& v) { v("gold", gold); v("name", name); }
// and that one list drives the writer, the overwrite reader and the reset.
//
// Written form: compact, keys in declaration order, enums as numbers, nested records as objects,
// lists as arrays, vectors and colours as {x,y,z} and {r,g,b,a} objects, StringDict as {"_keys":[...],"_values":[...]}, byte lists as arrays of numbers,
// floats as their shortest round-trip text with a '.', never NaN or infinity (written as 0).
// Reading overwrites only the keys present, ignores unknown keys, takes an int for a float and
// a float for an int, and never throws: a text that does not parse comes back as an error.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/platform/string_dict.h"

namespace eng {

using Json = nlohmann::ordered_json;

namespace json {

struct ReadStatus {
    bool ok = true;
    std::string error;  // why the text could not be read; empty when ok
    int mismatches = 0;  // values of the wrong kind that were skipped
    explicit operator bool() const { return ok; }
};

// Compact text of a tree; numbers of float kind use FloatText.
std::string Dump(const Json& j);
// The same tree one value a line, nested values indented by `indent` blanks ("key": value, empty
// lists and objects as [] and {}); the form of the design assets.
std::string DumpPretty(const Json& j, int indent = 2);
// Shortest text that reads back to the same value, always with a '.' ("1.0", "0.1", "1.5e-07").
// A value that is exactly a float is written as the float's shortest text.
std::string FloatText(double v);
// The same text into buf; returns its length.
std::size_t FloatChars(double v, char (&buf)[64]);
// Deepest nesting of arrays and objects a text may have; far above anything the game writes.
// A deeper text is refused before any tree is built (it could exhaust the stack on the way).
constexpr int kMaxDepth = 512;
// Whether the arrays and objects of text nest at most `limit` deep (strings are skipped).
bool DepthWithin(std::string_view text, int limit = kMaxDepth);
// Parses without throwing; on failure (including nesting deeper than kMaxDepth) the status says why.
ReadStatus Parse(std::string_view text, Json& out);

// Where written text goes: kept whole, or handed to a sink in pieces of about kPiece bytes, so a
// big record (a grown save with its fog tiles) is never held whole on its way to a file.
class TextOut {
public:
    using Sink = std::function<bool(std::string_view piece)>;
    static constexpr std::size_t kPiece = 64 * 1024;

    TextOut() = default;
    explicit TextOut(Sink sink) : sink_(std::move(sink)) {}
    TextOut(const TextOut&) = delete;  // the cursor points into its own buffer
    TextOut& operator=(const TextOut&) = delete;
    // Written through a raw cursor: the string's own appends are calls into the library, one per
    // character of a save.
    TextOut& operator+=(char c) {
        if (used_ == room_) Grow(1);
        data_[used_++] = c;
        return *this;
    }
    TextOut& operator+=(std::string_view s) {
        if (s.size() > room_ - used_) Grow(s.size());
        std::copy(s.begin(), s.end(), data_ + used_);
        used_ += s.size();
        if (sink_ && used_ >= kPiece) Spill();
        return *this;
    }
    // Room for n more characters at the cursor, to be filled through the pointer and counted by
    // Wrote: a short text goes in with no call into the library.
    char* Room(std::size_t n) {
        if (n > room_ - used_) Grow(n);
        return data_ + used_;
    }
    void Wrote(std::size_t n) {
        used_ += n;
        if (sink_ && used_ >= kPiece) Spill();
    }
    // Hands the rest to the sink: whether it took every piece. After a refusal nothing more
    // reaches it.
    bool Finish();
    // The whole text, when there is no sink.
    std::string& text();

private:
    void Grow(std::size_t more);
    void Spill();
    std::string text_;  // its size is the room; used_ of it is written
    char* data_ = nullptr;
    std::size_t used_ = 0;
    std::size_t room_ = 0;
    Sink sink_;
    bool ok_ = true;
};

namespace detail {
// The status of a text nested deeper than kMaxDepth.
ReadStatus TooDeep();
}  // namespace detail

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsDict : std::false_type {};
template <class V> struct IsDict<StringDict<V>> : std::true_type {};

struct Probe {
    template <class T> void operator()(const char*, T&) {}
};
template <class T>
concept Record = requires(T& t, Probe& p) { t.visit(p); };

void NotFinite(std::string_view key);
// A value of the wrong kind (typeName as the library names it: "null", "number", "object" ...).
void Mismatch(ReadStatus& st, std::string_view key, std::string_view typeName);

template <class T> Json ToJson(const T& v, std::string_view key);

struct Writer {
    Json& out;
    template <class T> void operator()(const char* key, const T& v) { out[key] = ToJson(v, key); }
};

template <class T>
Json ToJson(const T& v, std::string_view key) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(v);
    } else if constexpr (std::is_integral_v<T>) {
        return v;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) {
            NotFinite(key);
            return 0.0;
        }
        return static_cast<double>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json{{"x", ToJson(v.x, "x")}, {"y", ToJson(v.y, "y")}};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Json{{"x", ToJson(v.x, "x")}, {"y", ToJson(v.y, "y")}, {"z", ToJson(v.z, "z")}};
    } else if constexpr (std::is_same_v<T, Color>) {
        return Json{{"r", ToJson(v.r, "r")}, {"g", ToJson(v.g, "g")}, {"b", ToJson(v.b, "b")}, {"a", ToJson(v.a, "a")}};
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(ToJson(e, key));
        return a;
    } else if constexpr (IsDict<T>::value) {
        Json o = Json::object();
        o["_keys"] = ToJson(v.keys(), key);
        Json values = Json::array();
        for (const auto& e : v.values()) values.push_back(ToJson(e, key));
        o["_values"] = std::move(values);
        return o;
    } else {
        static_assert(Record<T>, "a saved field must be a number, flag, text, enum, list, StringDict or record");
        Json o = Json::object();
        Writer w{o};
        const_cast<T&>(v).visit(w);  // the writer only reads
        return o;
    }
}

// The text of a value as Dump(ToJson(v)) writes it, appended to out straight from the record's
// visit, with no tree in between.
template <class T>
void AppendText(const T& v, std::string_view key, TextOut& out);
void AppendString(std::string_view s, std::string& out);
void AppendString(std::string_view s, TextOut& out);
void AppendBytes(const std::vector<std::uint8_t>& bytes, TextOut& out);
void AppendStrings(const std::vector<std::string>& texts, TextOut& out);
void AppendNotFinite(std::string_view key, TextOut& out);
void AppendFloat(double v, TextOut& out);

template <class T>
void AppendInteger(T v, TextOut& out) {
    constexpr std::size_t kRoom = 24;
    char* const at = out.Room(kRoom);
    std::to_chars_result r;
    if constexpr (std::is_signed_v<T>) r = std::to_chars(at, at + kRoom, static_cast<std::int64_t>(v));
    else r = std::to_chars(at, at + kRoom, static_cast<std::uint64_t>(v));
    out.Wrote(static_cast<std::size_t>(r.ptr - at));
}

// Plain printable ASCII needs no escape; anything else takes the library's rules. By table: a
// save's every key and text passes through here.
inline constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7f; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// Written as it is between its quotes.
inline bool IsPlain(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return kPlain[static_cast<unsigned char>(c)]; });
}

// Keys are the records' literals: their length is known, and "key": goes in as one piece.
struct TextFields {
    TextOut& out;
    bool first = true;
    template <std::size_t N, class T>
    void operator()(const char (&key)[N], const T& v) {
        constexpr std::size_t n = N - 1;
        if (!first) out += ',';
        first = false;
        if (IsPlain({key, n})) {
            char* const at = out.Room(n + 3);
            at[0] = '"';
            std::memcpy(at + 1, key, n);
            at[n + 1] = '"';
            at[n + 2] = ':';
            out.Wrote(n + 3);
        } else {
            AppendString({key, n}, out);
            out += ':';
        }
        AppendText(v, {key, n}, out);
    }
};

template <class T>
void AppendText(const T& v, std::string_view key, TextOut& out) {
    if constexpr (std::is_same_v<T, bool>) {
        char* const at = out.Room(5);
        std::memcpy(at, v ? "true" : "false", 5);  // the room takes a stray letter
        out.Wrote(v ? 4 : 5);
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(static_cast<std::int64_t>(v), out);
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(v, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v))
            AppendNotFinite(key, out);
        else
            AppendFloat(static_cast<double>(v), out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(v, out);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
        out += '{';
        TextFields f{out};
        if constexpr (std::is_same_v<T, Color>) {
            f("r", v.r);
            f("g", v.g);
            f("b", v.b);
            f("a", v.a);
        } else {
            f("x", v.x);
            f("y", v.y);
            if constexpr (std::is_same_v<T, Vec3>) f("z", v.z);
        }
        out += '}';
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        AppendBytes(v, out);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        AppendStrings(v, out);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            AppendText(v[i], key, out);
        }
        out += ']';
    } else if constexpr (IsDict<T>::value) {
        out += "{\"_keys\":";
        AppendText(v.keys(), key, out);
        out += ",\"_values\":[";
        bool first = true;
        for (const auto& e : v.values()) {
            if (!first) out += ',';
            first = false;
            AppendText(e, key, out);
        }
        out += "]}";
    } else {
        static_assert(Record<T>,
                      "a saved field must be a number, flag, text, enum, list, StringDict or record");
        out += '{';
        TextFields f{out};
        const_cast<T&>(v).visit(f);  // the writer only reads
        out += '}';
    }
}

// The reader takes a tree (Json) or a value of a parsed tape (Tape::Node, json_tape.h): both
// answer the same questions of a value, so both read a record the same way.
template <class J, class T>
void FromJson(const J& j, T& v, ReadStatus& st, std::string_view key);

template <class J>
struct Reader {
    const J& in;
    ReadStatus& st;
    template <class T> void operator()(const char* key, T& v) {
        auto it = in.find(key);
        if (it != in.end()) FromJson(*it, v, st, key);
    }
};

template <class I>
I ClampToInt(double d) {
    if (d <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (d >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(d);  // toward zero
}

template <class J, class T>
void FromJson(const J& j, T& v, ReadStatus& st, std::string_view key) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) v = j.template get<bool>();
        else if (j.is_number()) v = j.template get<double>() != 0;
        else Mismatch(st, key, j.type_name());
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number()) v = static_cast<T>(ClampToInt<std::underlying_type_t<T>>(j.template get<double>()));
        else Mismatch(st, key, j.type_name());
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) v = ClampToInt<T>(static_cast<double>(j.template get<std::uint64_t>()));
            else {
                std::int64_t i = j.template get<std::int64_t>();
                v = i < std::numeric_limits<T>::min()   ? std::numeric_limits<T>::min()
                    : i > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max()
                                                        : static_cast<T>(i);
            }
        } else if (j.is_number_float() && std::isfinite(j.template get<double>())) {
            v = ClampToInt<T>(j.template get<double>());
        } else {
            Mismatch(st, key, j.type_name());
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number() && std::isfinite(j.template get<double>())) v = static_cast<T>(j.template get<double>());
        else Mismatch(st, key, j.type_name());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) v = j.template get<std::string>();
        else if (j.is_null()) v.clear();
        else Mismatch(st, key, j.type_name());
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        if (!j.is_object()) return Mismatch(st, key, j.type_name());
        Reader<J> r{j, st};
        r("x", v.x);
        r("y", v.y);
        if constexpr (std::is_same_v<T, Vec3>) r("z", v.z);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!j.is_object()) return Mismatch(st, key, j.type_name());
        Reader<J> r{j, st};
        r("r", v.r);
        r("g", v.g);
        r("b", v.b);
        r("a", v.a);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Mismatch(st, key, j.type_name());
        T out;
        out.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type item{};
            FromJson(e, item, st, key);
            out.push_back(std::move(item));
        }
        v = std::move(out);
    } else if constexpr (IsDict<T>::value) {
        if (!j.is_object()) return Mismatch(st, key, j.type_name());
        std::vector<std::string> keys;
        std::vector<typename T::value_type> values;
        if (auto k = j.find("_keys"); k != j.end()) FromJson(*k, keys, st, key);
        if (auto k = j.find("_values"); k != j.end()) FromJson(*k, values, st, key);
        if (keys.size() != values.size()) Mismatch(st, key, j.type_name());  // the shorter list decides
        v.Clear();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) v.Set(std::move(keys[i]), std::move(values[i]));
    } else {
        static_assert(Record<T>, "a saved field must be a number, flag, text, enum, list, StringDict or record");
        if (!j.is_object()) return Mismatch(st, key, j.type_name());
        Reader<J> r{j, st};
        v.visit(r);
    }
}

template <class T, class J>
std::string MissingField(const J& j, const std::string& path, std::initializer_list<std::string_view> skipped);

template <class J>
struct MissingFinder {
    const J& in;
    const std::string& path;
    std::string found;
    std::initializer_list<std::string_view> skipped = {};
    template <class T> void operator()(const char* key, T&) {
        if (!found.empty()) return;
        for (std::string_view s : skipped)
            if (s == key) return;
        const std::string at = path.empty() ? std::string(key) : path + "." + key;
        auto it = in.find(key);
        found = it == in.end() ? at : MissingField<T>(*it, at, {});
    }
};

// Values of the wrong kind are the reader's to report; only absent keys are looked for here.
template <class T, class J>
std::string MissingField(const J& j, const std::string& path, std::initializer_list<std::string_view> skipped) {
    if constexpr (IsVector<T>::value) {
        if constexpr (Record<typename T::value_type>) {
            if (!j.is_array()) return "";
            std::size_t i = 0;
            for (const auto& e : j) {
                std::string m = MissingField<typename T::value_type>(e, path + "[" + std::to_string(i++) + "]", {});
                if (!m.empty()) return m;
            }
        }
        return "";
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return "";
        T probe{};
        MissingFinder<J> finder{j, path, {}, skipped};
        probe.visit(finder);
        return finder.found;
    } else {
        return "";
    }
}

}  // namespace detail

// The path of the first field that the record (or a record inside it) lists and j lacks, such as
// "datas[3].hitCount"; empty when every field is there. Design data must be whole. `skipped`
// names top-level fields that other files fill. j is a tree or a tape's value.
template <class T, class J>
std::string MissingField(const J& j, std::initializer_list<std::string_view> skipped = {}) {
    return detail::MissingField<T>(j, "", skipped);
}

template <class T>
Json ToJson(const T& record) {
    return detail::ToJson(record, "");
}

// The record as compact JSON followed by one line end: the text of Dump(ToJson(record)).
template <class T>
std::string Write(const T& record) {
    TextOut out;
    detail::AppendText(record, "", out);
    out += '\n';
    return std::move(out.text());
}

// The same text handed to sink piece by piece, in order: whether the sink took every piece.
template <class T>
bool WriteTo(const T& record, TextOut::Sink sink) {
    TextOut out(std::move(sink));
    detail::AppendText(record, "", out);
    out += '\n';
    return out.Finish();
}

// Overwrites the fields of record whose keys are present in j (a tree, or a tape's value).
template <class J, class T>
ReadStatus Overwrite(const J& j, T& record) {
    ReadStatus st;
    if (!j.is_object()) {
        st.ok = false;
        st.error = "the text holds no JSON object";
        return st;
    }
    detail::FromJson(j, record, st, "");
    return st;
}

// How many of the keys the record lists are present in the object j (a tree, or a tape's value).
template <class T, class J>
int KnownKeys(const J& j) {
    int found = 0;
    auto count = [&](const char* key, auto&) { found += j.contains(key) ? 1 : 0; };
    if (!j.is_object()) return 0;
    T probe{};
    probe.visit(count);
    return found;
}

// Parses text and overwrites the fields present; a text that does not parse leaves record as it was.
template <class T>
ReadStatus ReadOverwrite(std::string_view text, T& record) {
    Json j;
    ReadStatus st = Parse(text, j);
    if (!st) return st;
    return Overwrite(j, record);
}

// Every field back to the value a new record has.
template <class T>
void ResetToDefaults(T& record) {
    const T fresh{};
    Overwrite(ToJson(fresh), record);
}

}  // namespace json
}  // namespace eng
