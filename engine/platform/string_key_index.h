#pragma once
// The places of a list of distinct strings, found by the string: an open-addressed table of one
// word a key (a part of its hash and its place) that reads the strings from the list itself, so
// no key is held twice. A save's dictionaries hold thousands of node keys; a map from string
// to place kept a copy of each and a node of its own beside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class StringKeyIndex {
  public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The place of key in keys, npos when it is not there.
    std::size_t Find(std::string_view key, const std::vector<std::string>& keys) const;
    // Indexes keys.back(), which must not be indexed already (nor equal to a key that is).
    void AddLast(const std::vector<std::string>& keys);
    // Drops the key at place, whose string keys still holds, and lowers every place above it
    // by one: as keys.erase(place) does to the list.
    void Erase(std::size_t place, const std::vector<std::string>& keys);
    void Clear();
    std::size_t size() const { return used_; }

  private:
    // A slot: the upper half the key's hash, the lower its place + 1; 0 is an empty slot.
    static std::uint32_t HashOf(std::string_view key);
    static std::uint64_t Slot(std::uint32_t hash, std::size_t place) {
        return (static_cast<std::uint64_t>(hash) << 32) | (place + 1);
    }
    static std::uint32_t HashIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot >> 32); }
    static std::size_t PlaceIn(std::uint64_t slot) {
        return static_cast<std::size_t>(slot & 0xffffffffu) - 1;
    }
    std::size_t Home(std::uint32_t hash) const { return hash & (slots_.size() - 1); }
    void Put(std::uint64_t slot);
    void Grow();

    std::vector<std::uint64_t> slots_;  // a power of two, at most half of them used
    std::size_t used_ = 0;
};

}  // namespace eng
