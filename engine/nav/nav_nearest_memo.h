#pragma once
// The last few answers of a Detour mesh's nearest-polygon lookup, by the query's exact bits. A
// unit asks the same spot again and again while the mesh stands: warped where it arrived, then
// warped there again to search from it; a wander draw's point, then the path's end there. The
// answers hold only while the tiles do: the mesh forgets them all whenever its tiles change.
#include <DetourNavMesh.h>

#include <array>
#include <cstdint>

namespace eng {

class NavNearestMemo {
public:
    static constexpr int kSize = 8;  // a search's two ends and the few asks of other units between

    struct Answer {
        bool found = false;
        dtPolyRef ref = 0;
        float point[3] = {};
    };

    // The answer kept for this ground point and reach, or null.
    const Answer* Find(float x, float z, float maxDistance) const;
    // Keeps it in place of the oldest.
    void Keep(float x, float z, float maxDistance, const Answer& answer);
    void Forget() { count_ = next_ = 0; }

private:
    struct Entry {
        std::uint32_t x = 0, z = 0, reach = 0;
        Answer answer;
    };
    std::array<Entry, kSize> entries_{};
    int count_ = 0;  // entries in use, from the first
    int next_ = 0;   // the one the next Keep takes
};

}  // namespace eng
