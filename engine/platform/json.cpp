/*
 * Turns JSON trees and saved records into text, and text into trees. Dump and DumpPretty walk a
 * finished tree into a string, while the append functions write values straight into a TextOut,
 * which passes them on in pieces when it has a sink. Both routes share the string and number
 * formatting, so a record comes out the same either way. Parse measures the nesting first and only
 * then calls the library, whose exceptions it turns into a status.
 */
#include "engine/platform/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "engine/core/log.h"

namespace eng::json {
namespace {

void DumpString(const std::string& s, std::string& out) {
    detail::AppendString(s, out);
}

// Calls itself once per nesting level. The tree is an ordered one, so keys come out in the order
// they were put in.
void DumpTo(const Json& j, std::string& out) {
    switch (j.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!first) out += ',';
                first = false;
                DumpString(it.key(), out);
                out += ':';
                DumpTo(it.value(), out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& e : j) {
                if (!first) out += ',';
                first = false;
                DumpTo(e, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::string: DumpString(j.get_ref<const std::string&>(), out); break;
        case Json::value_t::boolean: out += j.get<bool>() ? "true" : "false"; break;
        case Json::value_t::number_integer: out += std::to_string(j.get<std::int64_t>()); break;
        // Kept apart from the signed case: 18446744073709551615 read as signed would come out as
        // -1.
        case Json::value_t::number_unsigned: out += std::to_string(j.get<std::uint64_t>()); break;
        case Json::value_t::number_float: out += FloatText(j.get<double>()); break;
        default: out += "null"; break;
    }
}

void DumpPrettyTo(const Json& j, int indent, int depth, std::string& out) {
    const bool isObject = j.is_object();
    // Plain values and empty containers take the compact form, which gives [] and {} on one line.
    if ((!isObject && !j.is_array()) || j.empty()) return DumpTo(j, out);
    out += isObject ? '{' : '[';
    // Children stand one level deeper than the closing bracket: with indent 2 at depth 1 they get
    // 4 blanks and the bracket gets 2.
    const std::string pad(static_cast<std::size_t>(indent * (depth + 1)), ' ');
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        out += first ? "\n" : ",\n";
        first = false;
        out += pad;
        if (isObject) {
            DumpString(it.key(), out);
            out += ": ";
        }
        DumpPrettyTo(it.value(), indent, depth + 1, out);
    }
    out += '\n';
    out.append(static_cast<std::size_t>(indent * depth), ' ');
    out += isObject ? '}' : ']';
}

}  // namespace

std::size_t FloatChars(double v, char (&buf)[64]) {
    if (!std::isfinite(v)) v = 0.0;
    // Room kept for the ".0" a text without a '.' takes.
    char* const end = buf + sizeof buf - 2;
    std::to_chars_result r;
    const float f = static_cast<float>(v);
    // A float widened to double carries extra digits: 0.1f is 0.10000000149011612 as a double.
    // Formatting it as a float gives "0.1", which still reads back to the same float.
    if (static_cast<double>(f) == v) r = std::to_chars(buf, end, f);
    else r = std::to_chars(buf, end, v);
    // With no exponent, e is the end of the text and ".0" is simply added: "5" becomes "5.0".
    // Otherwise the exponent moves up two places first: "1e-07" becomes "1.0e-07".
    char* const e = std::find(buf, r.ptr, 'e');
    if (std::find(buf, e, '.') == e) {
        std::memmove(e + 2, e, static_cast<std::size_t>(r.ptr - e));
        e[0] = '.';
        e[1] = '0';
        r.ptr += 2;
    }
    return static_cast<std::size_t>(r.ptr - buf);
}

std::string FloatText(double v) {
    char buf[64];
    return std::string(buf, FloatChars(v, buf));
}

std::string Dump(const Json& j) {
    std::string out;
    DumpTo(j, out);
    return out;
}

std::string DumpPretty(const Json& j, int indent) {
    std::string out;
    DumpPrettyTo(j, indent, 0, out);
    return out;
}

// Both kinds of bracket share one counter and their pairing is not checked. With limit 2, "[{["
// fails at the third character.
bool DepthWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that an escaped quote does not end the string
            // and hide or expose brackets after it.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;  // a stray closer is the parser's to refuse
        }
    }
    return true;
}

void TextOut::Grow(std::size_t more) {
    // A sink's pieces fit the first room (one grows past it only by a text longer than the
    // slack), and it stays below the size the heap would map afresh for every save.
    const std::size_t first = sink_ ? kPiece + kPiece / 8 : 256;
    // The string's size is the room, so resizing carries the written part along. With 200 of 256
    // used and 5000 more wanted, no sink, the new room is 5200. Pointers got from Room before this
    // may no longer hold.
    text_.resize(std::max({room_ * 2, used_ + more, first}));
    data_ = text_.data();
    room_ = text_.size();
}

void TextOut::Spill() {
    // Once the sink has refused a piece, ok_ stays false and later pieces are dropped, though the
    // buffer is still emptied.
    if (ok_) ok_ = sink_(std::string_view(data_, used_));
    used_ = 0;  // the buffer is kept for the next piece
}

bool TextOut::Finish() {
    // The last stretch is usually shorter than a piece, so no append has spilled it yet. Without a
    // sink the answer is true.
    if (sink_ && used_ > 0) Spill();
    return ok_;
}

std::string& TextOut::text() {
    text_.resize(used_);
    data_ = text_.data();
    // With no room left over, a further append goes through Grow instead of writing past the
    // shortened string.
    room_ = used_;
    return text_;
}

ReadStatus Parse(std::string_view text, Json& out) {
    ReadStatus st;
    if (!DepthWithin(text)) {
        out = Json();
        return detail::TooDeep();
    }
    try {
        out = Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        st.ok = false;
        st.error = e.what();
        // The throw comes before the assignment, so without this the caller would still hold
        // whatever tree out had before.
        out = Json();
    }
    return st;
}

namespace detail {

ReadStatus TooDeep() {
    ReadStatus st;
    st.ok = false;
    st.error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return st;
}

namespace {

template <class Out>
void AppendStringTo(std::string_view s, Out& out) {
    if (!IsPlain(s)) {
        // The library adds the quotes itself. Non-ASCII letters stay as they are, and invalid
        // UTF-8 is replaced, where the default handler would throw.
        out += Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += s;
    out += '"';
}

// Each byte's text after its comma (",255"), and its length with the comma.
struct Byte_Text {
    char chars[4];
    std::uint8_t size;
};
// Worked out at compile time: 7 gives ",7" with size 2, and 105 gives ",105" with size 4, its
// middle zero kept.
constexpr std::array<Byte_Text, 256> kByteTexts = [] {
    std::array<Byte_Text, 256> texts{};
    for (int b = 0; b < 256; ++b) {
        Byte_Text& t = texts[static_cast<std::size_t>(b)];
        t.chars[0] = ',';
        int n = 1;
        if (b >= 100) t.chars[n++] = static_cast<char>('0' + b / 100);
        if (b >= 10) t.chars[n++] = static_cast<char>('0' + b / 10 % 10);
        t.chars[n++] = static_cast<char>('0' + b % 10);
        t.size = static_cast<std::uint8_t>(n);
    }
    return texts;
}();

}  // namespace

void AppendString(std::string_view s, std::string& out) { AppendStringTo(s, out); }

// As AppendStringTo, in one piece.
void AppendString(std::string_view s, TextOut& out) {
    // Escapes make a text longer than its source, so only a plain one has a length known
    // beforehand.
    if (!IsPlain(s)) return AppendStringTo(s, out);
    char* const at = out.Room(s.size() + 2);
    at[0] = '"';
    std::memcpy(at + 1, s.data(), s.size());
    at[s.size() + 1] = '"';
    out.Wrote(s.size() + 2);
}

void AppendBytes(const std::vector<std::uint8_t>& bytes, TextOut& out) {
    out += '[';
    if (!bytes.empty()) {
        const Byte_Text& t = kByteTexts[bytes[0]];
        out += std::string_view(t.chars + 1, t.size - 1u);  // the first has no comma
    }
    // A few at a time, so that a piece still ends soon after its size.
    constexpr std::size_t kRun = 16;
    for (std::size_t i = 1; i < bytes.size();) {
        const std::size_t end = std::min(bytes.size(), i + kRun);
        // Asked for anew each run, since Wrote may spill and put the cursor back to the start.
        char* const start = out.Room(kRun * sizeof(Byte_Text::chars));
        char* at = start;
        for (; i < end; ++i) {
            const Byte_Text& t = kByteTexts[bytes[i]];
            // Copies all four characters whatever the size, and the next text overwrites the
            // surplus. The room counts four per byte, so even the last copy fits.
            std::memcpy(at, t.chars, sizeof t.chars);
            at += t.size;
        }
        out.Wrote(static_cast<std::size_t>(at - start));
    }
    out += ']';
}

void AppendStrings(const std::vector<std::string>& texts, TextOut& out) {
    // Each long text lies apart on the heap and is out of cache by the next save (the node keys):
    // its bytes are asked for a few texts ahead, so the misses overlap.
    constexpr std::size_t kAhead = 8;
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) out += ',';
        if (i + kAhead < texts.size()) __builtin_prefetch(texts[i + kAhead].data());
        AppendString(texts[i], out);
    }
    out += ']';
}

void AppendFloat(double v, TextOut& out) {
    char buf[64];
    out += std::string_view(buf, FloatChars(v, buf));
}

void AppendNotFinite(std::string_view key, TextOut& out) {
    // The text written is "0.0", the same as the tree route gives for such a value.
    NotFinite(key);
    out += FloatText(0.0);
}

void NotFinite(std::string_view key) {
    Log::Warning("JSON >> '" + std::string(key) + "' is not a finite number; written as 0");
}

void Mismatch(ReadStatus& st, std::string_view key, std::string_view typeName) {
    // Only the first mismatch of a status is logged, but each one is counted. ok stays true, so a
    // caller who cares must look at the count.
    if (st.mismatches++ == 0)
        Log::Warning("JSON >> '" + std::string(key) + "' has a value of the wrong kind (" + std::string(typeName) +
                     "); the field keeps its value");
}

}  // namespace detail
}  // namespace eng::json
