#pragma once
// A JSON text parsed once into a flat list of its values in text order (a tape), read by a
// record's visit with no tree: the start-up load parses each save file once, keeps it, and reads
// the chosen one. A tape accepts and refuses exactly the texts eng::json::Parse does (the same
// nesting bound, the same error texts) and reads every record to the same values as the tree:
// a key given twice counts with its last value, as in the tree.
//
// Most texts take a fast path of our own; whatever it does not know for certain (a byte order
// mark, escaped surrogates, numbers past 64 bits, any fault) goes through the library's own
// parser, so the library stays the judge of what is JSON.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json.h"

namespace eng::json {

class Tape {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

private:
    struct Entry {
        Kind kind = Kind::Null;
        bool flag = false;        // a boolean's value; for an object, that some key is given twice
        std::uint32_t size = 0;   // elements or members of a container; bytes of a string
        std::uint64_t value = 0;  // a container's end index, a string's offset, a number's bits
        bool operator==(const Entry&) const = default;
    };

public:

    class Node;
    // Steps over the values of an array (one after the other, nested values skipped whole).
    class Iterator {
    public:
        Iterator(const Tape* tape, std::uint32_t index) : tape_(tape), index_(index) {}
        Node operator*() const { return Node(tape_, index_); }
        Iterator& operator++() {
            index_ = tape_->After(index_);
            return *this;
        }
        bool operator==(const Iterator& o) const { return index_ == o.index_; }

    private:
        const Tape* tape_;
        std::uint32_t index_;
    };

    // One value on the tape; answers what the reader asks of a tree's value (json.h, FromJson).
    class Node {
    public:
        Node(const Tape* tape, std::uint32_t index) : tape_(tape), index_(index) {}
        Kind kind() const { return entry().kind; }
        bool is_null() const { return kind() == Kind::Null; }
        bool is_boolean() const { return kind() == Kind::Boolean; }
        bool is_number_integer() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
        bool is_number_unsigned() const { return kind() == Kind::Unsigned; }
        bool is_number_float() const { return kind() == Kind::Float; }
        bool is_number() const { return is_number_integer() || is_number_float(); }
        bool is_string() const { return kind() == Kind::String; }
        bool is_array() const { return kind() == Kind::Array; }
        bool is_object() const { return kind() == Kind::Object; }
        // The library's names of the kinds, for the reader's messages.
        const char* type_name() const;
        // Elements of an array or members of an object; 0 for null, 1 for any other value.
        std::size_t size() const;
        // The value as T: bool, std::int64_t, std::uint64_t, double (from any number) or std::string.
        template <class T> T get() const;
        std::string_view text() const { return tape_->Text(entry()); }

        // Arrays only: their values in order (begin() == end() for anything else).
        Iterator begin() const { return Iterator(tape_, is_array() ? index_ + 1 : End()); }
        Iterator end() const { return Iterator(tape_, End()); }
        // The member's value (the last one when the key is given twice), or end().
        Iterator find(std::string_view key) const;
        // The same, looking first from `next` on and setting it past the member found: a record's
        // fields, asked in the order they were written, are each found at the first look.
        Iterator find(std::string_view key, std::uint32_t& next) const;
        bool contains(std::string_view key) const { return find(key) != end(); }

    private:
        const Entry& entry() const { return tape_->entries_[index_]; }
        std::uint32_t End() const { return tape_->After(index_); }
        const Tape* tape_;
        std::uint32_t index_;
    };

    // Parses text. On failure the status is the one eng::json::Parse gives and the tape is empty.
    ReadStatus Parse(std::string_view text);
    // The same through the library's parser only (slower): the judge the fast path is checked by.
    ReadStatus ParseByLibrary(std::string_view text);
    bool empty() const { return entries_.empty(); }
    // The text's value; a null when the tape is empty.
    Node root() const { return Node(empty() ? &kNullTape : this, 0); }

    bool operator==(const Tape&) const = default;

private:
    friend class Tape_Builder;
    // The index just past the value at index (its nested values included).
    std::uint32_t After(std::uint32_t index) const {
        const Entry& e = entries_[index];
        return e.kind == Kind::Array || e.kind == Kind::Object ? static_cast<std::uint32_t>(e.value) : index + 1;
    }
    std::string_view Text(const Entry& e) const { return {strings_.data() + e.value, e.size}; }
    bool IsKey(std::uint32_t index, std::string_view key) const {
        const Entry& k = entries_[index];
        return k.size == key.size() && Text(k) == key;
    }
    // Whether the object at index gives some key twice.
    bool RepeatsAKey(std::uint32_t index) const;
    void Clear();

    static const Tape kNullTape;
    std::vector<Entry> entries_;
    std::string strings_;  // the strings and keys, unescaped, one after the other
};

template <>
inline double Tape::Node::get<double>() const {
    switch (kind()) {
        case Kind::Integer: return static_cast<double>(static_cast<std::int64_t>(entry().value));
        case Kind::Unsigned: return static_cast<double>(entry().value);
        case Kind::Float: return std::bit_cast<double>(entry().value);
        default: return 0;
    }
}
template <>
inline bool Tape::Node::get<bool>() const {
    return entry().flag;
}
template <>
inline std::int64_t Tape::Node::get<std::int64_t>() const {
    return is_number_float() ? static_cast<std::int64_t>(get<double>()) : static_cast<std::int64_t>(entry().value);
}
template <>
inline std::uint64_t Tape::Node::get<std::uint64_t>() const {
    return is_number_float() ? static_cast<std::uint64_t>(get<double>()) : entry().value;
}
template <>
inline std::string Tape::Node::get<std::string>() const {
    return std::string(text());
}

inline Tape::Iterator Tape::Node::find(std::string_view key) const {
    const std::uint32_t end = End();
    std::uint32_t found = end;
    if (!is_object()) return Iterator(tape_, end);
    for (std::uint32_t i = index_ + 1; i < end; i = tape_->After(i + 1))
        if (tape_->IsKey(i, key)) found = i + 1;
    return Iterator(tape_, found);
}

inline Tape::Iterator Tape::Node::find(std::string_view key, std::uint32_t& next) const {
    if (!is_object() || entry().flag) return find(key);
    const std::uint32_t first = index_ + 1, end = End();
    const std::uint32_t from = next > first && next < end ? next : first;
    for (std::uint32_t pass = 0; pass < 2; ++pass) {
        const std::uint32_t stop = pass == 0 ? end : from;
        for (std::uint32_t i = pass == 0 ? from : first; i < stop; i = tape_->After(i + 1))
            if (tape_->IsKey(i, key)) {
                next = tape_->After(i + 1);
                return Iterator(tape_, i + 1);
            }
    }
    return Iterator(tape_, end);
}

namespace detail {
// A record read from a tape looks for each field where the last one ended.
template <>
struct Reader<Tape::Node> {
    const Tape::Node& in;
    ReadStatus& st;
    std::uint32_t next = 0;
    template <class T> void operator()(const char* key, T& v) {
        auto it = in.find(key, next);
        if (it != in.end()) FromJson(*it, v, st, key);
    }
};
}  // namespace detail

// The tape's value read into record, as Overwrite reads a tree.
template <class T>
ReadStatus Overwrite(const Tape& tape, T& record) {
    return Overwrite(tape.root(), record);
}

// How many of the keys the record lists are present in the tape's object.
template <class T>
int KnownKeys(const Tape& tape) {
    return KnownKeys<T>(tape.root());
}

// The first field the record lists and the tape's object lacks (see MissingField in json.h).
template <class T>
std::string MissingField(const Tape& tape, std::initializer_list<std::string_view> skipped = {}) {
    return MissingField<T>(tape.root(), skipped);
}

}  // namespace eng::json
