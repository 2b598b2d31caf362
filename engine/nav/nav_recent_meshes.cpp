#include "engine/nav/nav_recent_meshes.h"

#include <algorithm>

namespace eng {

const std::vector<unsigned char>* NavRecentMeshes::Find(std::size_t place, std::uint64_t key) {
    // Newest first: a tile that comes back mostly does so soon.
    const auto found = std::find_if(meshes_.rbegin(), meshes_.rend(),
                                    [&](const Mesh& m) { return m.key == key && m.place == place; });
    if (found == meshes_.rend()) return nullptr;
    const auto at = std::prev(found.base());
    std::rotate(at, std::next(at), meshes_.end());
    return &meshes_.back().bytes;
}

void NavRecentMeshes::Keep(std::size_t place, std::uint64_t key, std::span<const unsigned char> mesh) {
    if (capacity_ == 0) return;
    if (Find(place, key)) {
        meshes_.back().bytes.assign(mesh.begin(), mesh.end());
        return;
    }
    // The oldest's buffer is taken over, so a full store allocates only for a larger mesh.
    if (meshes_.size() == capacity_) std::rotate(meshes_.begin(), meshes_.begin() + 1, meshes_.end());
    else meshes_.emplace_back();
    Mesh& m = meshes_.back();
    m.place = place;
    m.key = key;
    m.bytes.assign(mesh.begin(), mesh.end());
}

}  // namespace eng
