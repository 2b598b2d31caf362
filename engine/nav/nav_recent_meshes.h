#pragma once
// The mesh tiles built lately, by place (tile and layer) and the key of the obstacles carved in
// (NavCarveSetKey). A layer makes the same mesh whenever the same obstacles stand on it, so a tile
// going back to obstacles it had a moment ago (a node's obstacle switched off while a unit walks
// to it and on again as it arrives, trip after trip) takes that mesh again instead of building
// it. The bytes are kept as they were built, before a mesh wrote its links into them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class NavRecentMeshes {
public:
    explicit NavRecentMeshes(std::size_t capacity) : capacity_(capacity) {}

    // The mesh kept for this place and key, which becomes the newest; null when none is.
    const std::vector<unsigned char>* Find(std::size_t place, std::uint64_t key);
    // Kept as the newest (empty: the carves leave no polygon); the oldest goes when full.
    void Keep(std::size_t place, std::uint64_t key, std::span<const unsigned char> mesh);
    void Clear() { meshes_.clear(); }
    std::size_t size() const { return meshes_.size(); }

private:
    struct Mesh {
        std::size_t place = 0;
        std::uint64_t key = 0;
        std::vector<unsigned char> bytes;
    };
    std::size_t capacity_;
    std::vector<Mesh> meshes_;  // oldest first
};

}  // namespace eng
