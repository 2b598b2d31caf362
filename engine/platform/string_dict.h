#pragma once
// A string-keyed map that keeps insertion order, so that a saved file is the same byte for byte
// on every run. Saved as {"_keys":[...],"_values":[...]} (see json.h).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/string_key_index.h"

namespace eng {

template <class V>
class StringDict {
public:
    using value_type = V;

    StringDict() = default;
    StringDict(const StringDict& o) : keys_(o.keys_), values_(o.values_), index_(o.index_), revision_(o.revision_) {}
    StringDict& operator=(const StringDict& o) {
        if (this == &o) return *this;
        keys_ = o.keys_;
        values_ = o.values_;
        index_ = o.index_;
        revision_ = o.revision_;
        losses_ = Next();
        return *this;
    }
    // The one moved from is left empty, as a new one.
    StringDict(StringDict&& o) noexcept { *this = std::move(o); }
    StringDict& operator=(StringDict&& o) noexcept {
        if (this == &o) return *this;
        keys_ = std::move(o.keys_);
        values_ = std::move(o.values_);
        index_ = std::move(o.index_);
        revision_ = o.revision_;
        losses_ = Next();
        o.keys_.clear();
        o.values_.clear();
        o.index_.Clear();
        o.revision_ = 0;
        o.losses_ = Next();
        return *this;
    }

    // Names the set of keys: a new number, unique to the program, each time a key is added or
    // removed; a copy shares its original's. 0: none ever (empty). Lets a reader keep what it
    // counted over the keys until they change.
    std::uint64_t revision() const { return revision_; }
    // Names the keys' losses: a new number, unique to the program, for each dictionary and each
    // time a key may have gone (removed, cleared, or the whole set copied or moved over). A key
    // seen in it is still there while the number holds, however many were added since.
    std::uint64_t losses() const { return losses_; }

    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    bool Contains(const std::string& key) const { return index_.Find(key, keys_) != StringKeyIndex::npos; }

    // Null when the key is missing.
    V* Find(const std::string& key) {
        const std::size_t i = index_.Find(key, keys_);
        return i == StringKeyIndex::npos ? nullptr : &values_[i];
    }
    const V* Find(const std::string& key) const {
        const std::size_t i = index_.Find(key, keys_);
        return i == StringKeyIndex::npos ? nullptr : &values_[i];
    }
    // Adds the key with a default value when missing.
    V& operator[](const std::string& key) {
        if (V* v = Find(key)) return *v;
        return Append(key, V{});
    }
    V& Set(std::string key, V value) {
        if (V* v = Find(key)) return *v = std::move(value);
        return Append(std::move(key), std::move(value));
    }
    bool Erase(const std::string& key) {
        const std::size_t i = index_.Find(key, keys_);
        if (i == StringKeyIndex::npos) return false;
        Revise();
        losses_ = Next();
        index_.Erase(i, keys_);
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    void Clear() {
        Revise();
        losses_ = Next();
        keys_.clear();
        values_.clear();
        index_.Clear();
    }

    // Parallel views in insertion order.
    const std::vector<std::string>& keys() const { return keys_; }
    // A deque, so that StringDict<bool> holds real bools.
    const std::deque<V>& values() const { return values_; }
    std::deque<V>& values() { return values_; }

    bool operator==(const StringDict& o) const { return keys_ == o.keys_ && values_ == o.values_; }

private:
    V& Append(std::string key, V value) {
        Revise();
        keys_.push_back(std::move(key));
        index_.AddLast(keys_);
        values_.push_back(std::move(value));
        return values_.back();
    }

    std::vector<std::string> keys_;
    std::deque<V> values_;
    StringKeyIndex index_;  // the keys' places in keys_
    std::uint64_t revision_ = 0;
    std::uint64_t losses_ = Next();

    // Program-wide, so that no two sets of keys, nor two losses, share a number.
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    void Revise() { revision_ = Next(); }
};

}  // namespace eng
