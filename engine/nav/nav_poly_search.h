#pragma once
// A* over the polygons of a Detour mesh that visits them in the order dtNavMeshQuery::findPath
// does and so returns its corridors polygon for polygon: the same node per polygon and crossing
// side, the same edge-midpoint positions fixed at first visit, the same costs in the same float
// operations and the same node budget. What it saves is the memory traffic and the overhead: the
// polygons of every tile sit in one array and their links in another, in the order the search
// reads them, each link naming its neighbour by its place in that array (no reference decoded
// and no tile looked up inside the loop) with its portal's midpoint; nodes are found beside their
// polygon instead of in a hash, and a node's place in the heap is kept instead of scanned for.
//
// The open list is a 4-ary heap, which takes fewer steps than Detour's binary one. Any heap opens
// the nodes in the same order while the node of the lowest total is the only one of that total;
// only equal totals come out in an order of the heap's own. Two such nodes far enough apart that
// neither changes what the other reads may be opened either way, as long as nothing as low comes
// out between or after them; a search that meets any other tie at the top (or a reordered one
// that ran out of nodes or ended short of the end) starts over on Detour's binary heap.
//
// The straight path along a corridor just found is Detour's too, corner for corner, without its
// checks of every reference: a portal's ends are read from the tile as the path reaches it (kept
// beside every link, they took more room than the links, for one read a corridor).
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <cstdint>
#include <vector>

namespace eng {

class NavPolySearch {
public:
    // The mesh must outlive the search.
    NavPolySearch(const dtNavMesh& mesh, int maxNodes);

    // As dtNavMeshQuery::findPath: the polygons from start to end, or to the polygon nearest the
    // end when it is out of reach or the node budget runs out (DT_PARTIAL_RESULT,
    // DT_OUT_OF_NODES); the first maxPath polygons of a longer one (DT_BUFFER_TOO_SMALL).
    dtStatus FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos, const float* endPos,
                      const dtQueryFilter& filter, dtPolyRef* path, int* pathCount, int maxPath);
    // As dtNavMeshQuery::findStraightPath without options, corner for corner: the corners of the
    // corridor from startPos to endPos (each clamped onto its end polygon's boundary) and the same
    // status. Meant for the corridor just found: its inner polygons are taken as valid.
    dtStatus StraightPath(const float* startPos, const float* endPos, const dtPolyRef* path, int pathSize,
                          float* corners, int* cornerCount, int maxCorners);
    // To be told after the mesh tile at (tx, ty) was removed or added: the links of the tiles
    // around it changed with it. The search reads its own copy of the tiles, so a change it is
    // not told of goes unseen.
    void TileChangedAt(int tx, int ty);
    // The links kept room for, read or not: those of the tiles placed, with an eighth to grow into.
    std::size_t stepRoom() const { return steps_.capacity(); }

private:
    static constexpr int kStates = DT_MAX_STATES_PER_NODE;
    static constexpr std::uint8_t kOpen = 1, kClosed = 2;
    // A link of a polygon as the search reads it, with the middle of the portal it crosses.
    struct Step {
        std::uint32_t poly;  // the neighbour, by its place in polys_
        float mid[3];
        std::uint16_t flags;  // the neighbour's
        std::uint8_t crossSide;
        std::uint8_t area;  // the neighbour's
    };
    // The ends of a step's portal: its middle for the search, both ends for the straight path.
    struct Portal {
        float left[3], right[3];
    };
    // Four to a cache line: finding a polygon's node is most of what a search waits for.
    struct Poly {
        std::uint16_t node[kStates] = {};  // by crossing side, node index + 1
        std::uint16_t search = 0;          // the search its nodes belong to
        std::uint8_t steps = 0;            // at most 4 links an edge, 6 edges
        std::uint8_t area = 0;
        std::uint32_t firstStep = 0;  // in steps_
    };
    static_assert(sizeof(Poly) == 16);
    struct Node {
        float pos[3];
        float cost;
        float total;
        float toEnd;           // from its position, fixed at its first visit, to the end
        std::uint32_t parent;  // node index + 1, 0 for none
        std::uint32_t poly;    // by its place in polys_
        std::uint8_t flags;
        std::uint8_t area;  // its polygon's, and the links out of it
        std::uint16_t stepCount;
        const Step* steps;
    };
    // Where a mesh tile's polygons and links sit in the flat arrays, with room to be read again
    // in place while they still fit.
    struct Tile {
        std::uint32_t firstPoly = 0, polyCount = 0, polyRoom = 0;
        std::uint32_t firstStep = 0, stepCount = 0, stepRoom = 0;
        std::uint32_t unreadLinks = 0;  // the links of a tile placed but not read
        bool stale = true;
    };
    struct Open {
        float total;
        std::uint32_t node;
    };

    // The heaps: Detour's binary one, in its order for equal totals, and the 4-ary one that is
    // used until two totals tie at the top.
    enum class Heap { Detours, Quick };
    struct Query {
        std::uint32_t start, end;  // by their places in polys_
        const float* startPos;
        const float* endPos;
        const dtQueryFilter* filter;
    };
    // The search on that heap: the node it ended at, or false when Quick met a tie whose order
    // may matter.
    template <Heap kHeap>
    bool Search(const Query& q, std::uint32_t& lastBest, bool& outOfNodes);

    // Every tile told of as changed is placed again before a search or a straight path reads any.
    void ReadStale();
    void PlacePolys(unsigned tileIndex);
    [[gnu::noinline]] void ReadSteps(unsigned tileIndex);
    bool PortalTo(dtPolyRef from, dtPolyRef to, Portal& portal) const;
    bool ClosestOnBoundary(dtPolyRef ref, const float* pos, float* closest) const;
    // Its node index + 1; 0 when the budget ran out.
    std::uint32_t NodeFor(std::uint32_t poly, unsigned state);
    void FetchAround(const Node& node) const;
    static bool Apart(const Node& a, const Node& b);
    void BubbleUp(std::uint32_t at, std::uint32_t node);
    void TrickleDown(std::uint32_t at, std::uint32_t node);
    void Rise(std::uint32_t at, Open entry);
    void Sink(std::uint32_t at, Open entry);
    template <Heap kHeap>
    void Push(std::uint32_t node);
    template <Heap kHeap>
    void Lowered(std::uint32_t node);
    // The node of the lowest total; tied when Quick's next one has the same total.
    template <Heap kHeap>
    std::uint32_t Pop(bool& tied);
    dtStatus PathTo(std::uint32_t end, dtPolyRef* path, int* pathCount, int maxPath) const;

    // The mesh's own decoding of a polygon reference, kept here so the search need not reread it.
    unsigned TileOf(dtPolyRef ref) const { return (ref >> polyBits_) & tileMask_; }
    unsigned PolyOf(dtPolyRef ref) const { return ref & polyMask_; }
    std::uint32_t PlaceOf(dtPolyRef ref) const { return tiles_[TileOf(ref)].firstPoly + PolyOf(ref); }

    const dtNavMesh& mesh_;
    const unsigned polyMask_, tileMask_, polyBits_;
    std::vector<const dtMeshTile*> meshTiles_;  // by tile index; the mesh keeps them in place
    std::vector<Tile> tiles_;                   // by tile index
    std::vector<unsigned> stale_;               // tiles to read again
    // Every tile's polygons and links side by side, in the order the search reads them; a tile
    // that outgrew its room moves to the end. A polygon's reference is kept beside it.
    std::vector<Poly> polys_;
    std::vector<dtPolyRef> refs_;
    std::vector<Step> steps_;
    std::vector<Portal> corridor_;  // the portals of the corridor being straightened
    std::uint32_t livePolys_ = 0, liveSteps_ = 0, unreadLinks_ = 0;
    const std::uint32_t maxNodes_;
    std::vector<Node> nodes_;
    std::uint32_t nodeCount_ = 0;
    std::vector<std::uint16_t> heapAt_;  // by node, its place in the heap while open
    std::vector<Open> heap_;
    std::uint32_t heapSize_ = 0;
    std::uint16_t search_ = 0;
};

}  // namespace eng
