/*
 * Turns a JSON text into a flat array of entries plus one buffer of unescaped strings. Parse runs
 * Fast_Parser first; if that answers false, the half-filled tape is cleared and the whole text is
 * read again through Library_Events. Both feed Tape_Builder, which keeps the open containers on a
 * stack, counts members into the innermost one and, at each close, records where the container
 * ends and whether an object repeats a key. Those end indices let a reader step over nested values
 * in one move. A parse that fails leaves the tape empty.
 */
#include "engine/platform/json_tape.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::json {

// Holds a single default entry, which is a Null, so root() of an empty tape has a valid index 0 to
// point at.
const Tape Tape::kNullTape = [] {
    Tape t;
    t.entries_.emplace_back();
    return t;
}();

// Appends values to a tape in text order; keeps the containers still open.
class Tape_Builder {
public:
    using Kind = Tape::Kind;
    Tape_Builder(Tape& tape, std::size_t textSize) : tape_(tape) {
        // Unescaped strings are never longer than the text.
        tape_.strings_.reserve(textSize);
        // Only a first guess at the entry count; the vector still grows for denser texts, such as
        // an array of single digits.
        tape_.entries_.reserve(textSize / 3 + 1);
    }
    void Scalar(Kind kind, std::uint64_t value, bool flag = false) {
        Count();
        tape_.entries_.push_back({kind, flag, 0, value});
    }
    void Open(Kind kind) {
        // Counted before the push onto open_, so the new container adds to its parent's size and
        // not to its own.
        Count();
        // An index and not a pointer, because entries_ may move when it grows.
        open_.push_back(static_cast<std::uint32_t>(tape_.entries_.size()));
        tape_.entries_.push_back({kind, false, 0, 0});
    }
    void Close() {
        const std::uint32_t open = open_.back();
        // The end is one past the last nested entry. In {"a":[1,2]} the object is entry 0, the key
        // 1, the array 2 and the numbers 3 and 4, so both containers get 5. It must be set before
        // RepeatsAKey, which finds the object's end through After.
        tape_.entries_[open].value = tape_.entries_.size();
        if (tape_.entries_[open].kind == Kind::Object) tape_.entries_[open].flag = tape_.RepeatsAKey(open);
        open_.pop_back();
    }
    // A string (or a key, which no container counts) whose bytes were appended since `start`.
    void EndString(std::size_t start, bool key) {
        // A key shares the String kind but is not counted, so an object's size is its number of
        // members, while its entries alternate key and value.
        if (!key) Count();
        tape_.entries_.push_back({Kind::String, false, static_cast<std::uint32_t>(tape_.strings_.size() - start), start});
    }
    void String(const std::string& s, bool key) {
        const std::size_t start = tape_.strings_.size();
        tape_.strings_ += s;
        EndString(start, key);
    }
    // Lets the fast parser unescape straight into the tape's buffer; the caller notes the length
    // beforehand and passes it to EndString as the start.
    std::string& strings() { return tape_.strings_; }
    std::size_t depth() const { return open_.size(); }
    // Needs at least one open container, so callers check depth() or have just opened one.
    Kind top() const { return tape_.entries_[open_.back()].kind; }

private:
    void Count() {
        // A value at the top level has no container to count it.
        if (!open_.empty()) ++tape_.entries_[open_.back()].size;
    }
    Tape& tape_;
    std::vector<std::uint32_t> open_;
};

namespace {

using Kind = Tape::Kind;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Our own pass over the text: plain JSON as the game writes it. It answers false for anything it
// is not certain of, and the library's parser then decides.
class Fast_Parser {
public:
    Fast_Parser(std::string_view text, Tape_Builder& b) : p_(text.data()), e_(text.data() + text.size()), b_(b) {}

    // A loop with a state in place of recursion: the builder's stack of open containers is the
    // only nesting kept, so deep texts use no call stack. False may come after entries were
    // already appended, so the caller must clear the tape before another try.
    bool Run() {
        enum class Next { Value, First, AfterValue };
        Next next = Next::Value;
        for (;;) {
            SkipSpace();
            switch (next) {
                case Next::Value:
                    if (p_ == e_) return false;
                    if (*p_ == '{' || *p_ == '[') {
                        // Deeper than the bound: the library's path refuses it with its message.
                        if (b_.depth() >= static_cast<std::size_t>(kMaxDepth)) return false;
                        b_.Open(*p_++ == '{' ? Kind::Object : Kind::Array);
                        next = Next::First;
                        continue;
                    }
                    if (!Scalar()) return false;
                    next = Next::AfterValue;
                    continue;
                case Next::First:  // an empty container, or its first key or value
                    // Only here may a closer follow without a value. After a comma the state is
                    // Value or a Member is required, so [1,] and {"a":1,} are both turned down.
                    if (p_ != e_ && *p_ == Closer()) {
                        ++p_;
                        b_.Close();
                        next = Next::AfterValue;
                    } else {
                        if (b_.top() == Kind::Object && !Member()) return false;
                        next = Next::Value;
                    }
                    continue;
                case Next::AfterValue:
                    // With nothing open the text's one value is complete, and only the white space
                    // just skipped may follow it.
                    if (b_.depth() == 0) return p_ == e_;
                    if (p_ == e_) return false;
                    if (*p_ == ',') {
                        ++p_;
                        if (b_.top() == Kind::Object) {
                            SkipSpace();
                            if (!Member()) return false;
                        }
                        next = Next::Value;
                    } else if (*p_ == Closer()) {
                        ++p_;
                        b_.Close();
                    } else {
                        return false;
                    }
                    continue;
            }
        }
    }

private:
    char Closer() const { return b_.top() == Kind::Object ? '}' : ']'; }
    void SkipSpace() {
        while (p_ != e_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // A key and its colon.
    bool Member() {
        if (p_ == e_ || *p_ != '"') return false;
        ++p_;
        if (!String(true)) return false;
        SkipSpace();
        if (p_ == e_ || *p_ != ':') return false;
        ++p_;
        return true;
    }

    bool Scalar() {
        switch (*p_) {
            case '"': ++p_; return String(false);
            case 't': return Word("true", Kind::Boolean, true);
            case 'f': return Word("false", Kind::Boolean, false);
            case 'n': return Word("null", Kind::Null, false);
            default: return Number();
        }
    }

    bool Word(std::string_view word, Kind kind, bool flag) {
        // The length is compared first, so a text ending in "tru" is not read past its end.
        if (static_cast<std::size_t>(e_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        b_.Scalar(kind, 0, flag);
        return true;
    }

    // After the opening quote.
    bool String(bool key) {
        std::string& out = b_.strings();
        const std::size_t start = out.size();
        // Start of the bytes not yet copied. They are appended in one piece at an escape or at the
        // closing quote: for ab\nc the run ab is copied, then the newline, and a new run begins at
        // c.
        const char* run = p_;
        while (p_ != e_) {
            SkipPlain();
            if (p_ == e_) break;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                b_.EndString(start, key);
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                if (!Escape(out)) return false;
                run = p_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                // A plain byte that SkipPlain left behind, near the end of the text or ahead of a
                // stop in the same eight bytes; it stays in the run.
                ++p_;
            } else if (!Utf8()) {
                return false;
            }
        }
        return false;
    }

    // Over printable ASCII that needs no escape, sixteen bytes at a look where the machine has
    // the instructions for it (the saves' pictures are long strings), then eight.
    void SkipPlain() {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"'), slash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(0x20);
        // A whole block must remain, so the load never reads past the text.
        while (e_ - p_ >= 16) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
            // Signed: a byte of 0x80 and above reads below 0x20 too, and stops the run as it should.
            const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, slash)),
                                              _mm_cmplt_epi8(w, space));
            if (const int mask = _mm_movemask_epi8(stop)) {
                // Bit i of the mask stands for byte i, so the lowest set bit is the first stop:
                // with a quote at byte 5 the pointer moves by 5.
                p_ += std::countr_zero(static_cast<unsigned>(mask));
                return;
            }
            p_ += 16;
        }
#endif
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
        while (e_ - p_ >= 8) {
            std::uint64_t w;
            // Copied because p_ may have any alignment. The byte order does not matter, as the
            // word is only tested as a whole.
            std::memcpy(&w, p_, 8);
            const std::uint64_t quote = w ^ (kOnes * '"'), slash = w ^ (kOnes * '\\');
            // A byte equal to the quote or the backslash became zero in the XOR, and taking 1 from
            // a zero byte sets its high bit.
            const std::uint64_t zeroByte = ((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash);
            const std::uint64_t control = (w - kOnes * 0x20) & ~w;  // a byte below 0x20
            // The w term catches bytes of 0x80 and above. Unlike the wider loop this one does not
            // find the exact byte: it returns at the start of the eight, and String walks on from
            // there.
            if ((zeroByte | control | w) & kHighs) return;
            p_ += 8;
        }
    }

    // One escape; a \u escape of a surrogate is left to the library.
    bool Escape(std::string& out) {
        // On entry p_ is at the backslash; on success it is just past the escape, where String
        // starts its next run.
        ++p_;
        if (p_ == e_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        if (e_ - p_ < 4) return false;
        unsigned cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = *p_++;
            const unsigned d = IsDigit(h) ? static_cast<unsigned>(h - '0')
                               : h >= 'a' && h <= 'f' ? static_cast<unsigned>(h - 'a' + 10)
                               : h >= 'A' && h <= 'F' ? static_cast<unsigned>(h - 'A' + 10)
                                                      : 16u;
            if (d == 16) return false;
            cp = cp * 16 + d;
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes (RFC 3629).
    bool Utf8() {
        const auto byte = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char c = byte(0);
        int more = 0;
        // Bounds of the second byte, narrowed for some lead bytes: 0xE0 and 0xF0 would otherwise
        // allow overlong forms, 0xED surrogates and 0xF4 code points above U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) more = 1;
        else if (c == 0xE0) more = 2, lo = 0xA0;
        else if (c == 0xED) more = 2, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) more = 2;
        else if (c == 0xF0) more = 3, lo = 0x90;
        else if (c == 0xF4) more = 3, hi = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3) more = 3;
        else return false;
        // The length test comes first, so byte(1) is read only when the whole sequence is there.
        if (e_ - p_ <= more || byte(1) < lo || byte(1) > hi) return false;
        for (int i = 2; i <= more; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
        p_ += more + 1;
        return true;
    }

    // Numbers past 64 bits, and floats that overflow or underflow, are the library's.
    bool Number() {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == e_ || !IsDigit(*p_)) return false;
        // Up to 19 digits fit 64 bits whatever they are; longer ones go to from_chars.
        std::uint64_t whole = static_cast<std::uint64_t>(*p_ - '0');
        const char* digits = p_;
        // A leading zero stands alone: for 01 the 0 is taken as the number and Run then refuses
        // the 1.
        if (*p_++ != '0')
            while (p_ != e_ && IsDigit(*p_)) whole = whole * 10 + static_cast<std::uint64_t>(*p_++ - '0');
        // The largest 19-digit number, 9999999999999999999, is below 2^64. With more digits whole
        // may have wrapped, so it is not used.
        const bool plain = p_ - digits <= 19;
        bool isFloat = false;
        if (p_ != e_ && *p_ == '.') {
            isFloat = true;
            if (++p_ == e_ || !IsDigit(*p_)) return false;
            while (p_ != e_ && IsDigit(*p_)) ++p_;
        }
        if (p_ != e_ && (*p_ == 'e' || *p_ == 'E')) {
            isFloat = true;
            if (++p_ != e_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == e_ || !IsDigit(*p_)) return false;
            while (p_ != e_ && IsDigit(*p_)) ++p_;
        }
        if (isFloat) {
            double d = 0;
            const auto r = std::from_chars(start, p_, d);
            // from_chars reports a result out of range as an error, and it must have used the very
            // characters scanned above.
            if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) return false;
            b_.Scalar(Kind::Float, std::bit_cast<std::uint64_t>(d));
        } else if (plain && !negative) {
            b_.Scalar(Kind::Unsigned, whole);
        } else if (plain && whole <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            // Kept as the bits of the signed value, which get casts back: -5 is stored as
            // 0xFFFFFFFFFFFFFFFB.
            b_.Scalar(Kind::Integer, static_cast<std::uint64_t>(-static_cast<std::int64_t>(whole)));
        } else if (negative) {
            // Also reached by -9223372036854775808: its 19 digits fit whole but exceed the largest
            // signed value, so it cannot be negated from there.
            std::int64_t i = 0;
            const auto r = std::from_chars(start, p_, i);
            if (r.ec != std::errc() || r.ptr != p_) return false;
            b_.Scalar(Kind::Integer, static_cast<std::uint64_t>(i));
        } else {
            std::uint64_t u = 0;
            const auto r = std::from_chars(start, p_, u);
            if (r.ec != std::errc() || r.ptr != p_) return false;
            b_.Scalar(Kind::Unsigned, u);
        }
        return true;
    }

    const char* p_;
    const char* e_;
    Tape_Builder& b_;
};

// The library's parser, event by event onto the tape.
class Library_Events : public nlohmann::json_sax<Json> {
public:
    explicit Library_Events(Tape_Builder& b) : b_(b) {}
    // Filled by parse_error and handed on as the status text by ParseByLibrary.
    std::string error;

    bool null() override { return Put(Kind::Null, 0); }
    bool boolean(bool v) override { return Put(Kind::Boolean, 0, v); }
    bool number_integer(number_integer_t v) override { return Put(Kind::Integer, static_cast<std::uint64_t>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(Kind::Unsigned, v); }
    bool number_float(number_float_t v, const string_t&) override {
        return Put(Kind::Float, std::bit_cast<std::uint64_t>(v));
    }
    bool string(string_t& s) override {
        b_.String(s, false);
        return true;
    }
    bool binary(binary_t&) override { return false; }  // no JSON text holds one
    bool start_object(std::size_t) override {
        b_.Open(Kind::Object);
        return true;
    }
    bool key(string_t& s) override {
        b_.String(s, true);
        return true;
    }
    bool end_object() override {
        b_.Close();
        return true;
    }
    bool start_array(std::size_t) override {
        b_.Open(Kind::Array);
        return true;
    }
    bool end_array() override {
        b_.Close();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        // Returning false stops the library's parse, and sax_parse then answers false.
        return false;
    }

private:
    bool Put(Kind kind, std::uint64_t value, bool flag = false) {
        b_.Scalar(kind, value, flag);
        return true;
    }
    Tape_Builder& b_;
};

ReadStatus Failed(std::string why) {
    ReadStatus st;
    st.ok = false;
    st.error = std::move(why);
    return st;
}

// Entries are counted in 32 bits.
constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();

}  // namespace

bool Tape::RepeatsAKey(std::uint32_t index) const {
    const std::uint32_t end = After(index);
    // Few members are compared pair by pair; many are sorted, so no object costs its square.
    constexpr std::uint32_t kFew = 16;
    // At most 120 comparisons for 16 members. A key sits at i and its value at i + 1, so After(i +
    // 1) is the next key, however much the value nests.
    if (entries_[index].size <= kFew) {
        for (std::uint32_t i = index + 1; i < end; i = After(i + 1))
            for (std::uint32_t j = After(i + 1); j < end; j = After(j + 1))
                if (IsKey(j, Text(entries_[i]))) return true;
        return false;
    }
    // The views point into strings_, which stays unchanged during this call. Sorting brings equal
    // keys side by side, so one look at neighbours is enough.
    std::vector<std::string_view> keys;
    keys.reserve(entries_[index].size);
    for (std::uint32_t i = index + 1; i < end; i = After(i + 1)) keys.push_back(Text(entries_[i]));
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

// Both are emptied together, since string entries are offsets into strings_.
void Tape::Clear() {
    entries_.clear();
    strings_.clear();
}

ReadStatus Tape::Parse(std::string_view text) {
    Clear();
    // Each entry takes at least one character of text, so below this size the builder's 32-bit
    // indices and lengths cannot overflow.
    if (text.size() < kMaxText) {
        Tape_Builder builder(*this, text.size());
        if (Fast_Parser(text, builder).Run()) return {};
    }
    return ParseByLibrary(text);
}

ReadStatus Tape::ParseByLibrary(std::string_view text) {
    // Needed even after Parse has cleared, because the fast path may have stopped with part of the
    // text on the tape.
    Clear();
    if (!DepthWithin(text)) return detail::TooDeep();
    if (text.size() >= kMaxText) return Failed("the text is 4 GiB or longer");
    ReadStatus st;
    try {
        Tape_Builder builder(*this, text.size());
        Library_Events events(builder);
        if (!Json::sax_parse(text.begin(), text.end(), &events)) st = Failed(events.error);
    } catch (const std::exception& e) {
        st = Failed(e.what());
    }
    // Drops what was appended before the fault, so root() of a failed tape reads as null and not
    // as half a text.
    if (!st) Clear();
    return st;
}

const char* Tape::Node::type_name() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "boolean";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
        // Integer, Unsigned and Float share one name.
        default: return "number";
    }
}

std::size_t Tape::Node::size() const {
    if (is_array() || is_object()) return entry().size;
    return is_null() ? 0 : 1;
}

}  // namespace eng::json
