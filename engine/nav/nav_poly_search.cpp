#include "engine/nav/nav_poly_search.h"

#include <DetourCommon.h>

#include <algorithm>
#include <bit>

namespace eng {

namespace {

constexpr float kHeuristicScale = 0.999f;  // Detour's, so the search opens what it opens
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kNoPoly = ~std::uint32_t{0};
constexpr std::uint8_t kUnread = 0xff;  // a polygon whose links are not read yet

// The ends of the portal through a link, as Detour finds them, clamped to the part of the edge
// the neighbouring tile shares. The tile cache makes no off-mesh links.
void PortalThrough(const dtMeshTile& tile, const dtPoly& from, const dtLink& link, float* left, float* right) {
    const float* v0 = &tile.verts[from.verts[link.edge] * 3];
    const float* v1 = &tile.verts[from.verts[(link.edge + 1) % static_cast<int>(from.vertCount)] * 3];
    dtVcopy(left, v0);
    dtVcopy(right, v1);
    if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
        const float s = 1.0f / 255.0f;
        dtVlerp(left, v0, v1, link.bmin * s);
        dtVlerp(right, v0, v1, link.bmax * s);
    }
}

// Through the first link from one polygon to the next.
void PortalOf(const dtMeshTile& tile, const dtPoly& from, dtPolyRef to, float* left, float* right) {
    unsigned i = from.firstLink;
    while (tile.links[i].ref != to) i = tile.links[i].next;  // one of the polygon's own: found
    PortalThrough(tile, from, tile.links[i], left, right);
}

// The links of a tile's polygons that lead somewhere: what reading them makes steps of.
std::uint32_t LiveLinks(const dtMeshTile& tile, std::uint32_t polyCount) {
    std::uint32_t count = 0;
    for (std::uint32_t p = 0; p < polyCount; ++p)
        for (unsigned i = tile.polys[p].firstLink; i != DT_NULL_LINK; i = tile.links[i].next) count += tile.links[i].ref != 0;
    return count;
}

// As Detour adds a corner: one on the last only takes its place. Full or at the end, it is done.
enum class Added { More, Full, End };
Added AddCorner(const float* pos, bool isEnd, float* corners, int& count, int maxCorners) {
    if (count > 0 && dtVequal(&corners[(count - 1) * 3], pos)) return Added::More;
    dtVcopy(&corners[count * 3], pos);
    if (++count >= maxCorners) return Added::Full;
    return isEnd ? Added::End : Added::More;
}

dtStatus StatusOf(Added added) { return added == Added::Full ? DT_SUCCESS | DT_BUFFER_TOO_SMALL : DT_SUCCESS; }

}  // namespace

NavPolySearch::NavPolySearch(const dtNavMesh& mesh, int maxNodes)
    : mesh_(mesh), polyMask_(mesh.decodePolyIdPoly(~dtPolyRef{0})), tileMask_(mesh.decodePolyIdTile(~dtPolyRef{0})),
      polyBits_(static_cast<unsigned>(std::popcount(polyMask_))), maxNodes_(static_cast<std::uint32_t>(maxNodes)),
      nodes_(static_cast<std::size_t>(maxNodes)),
      heapAt_(static_cast<std::size_t>(maxNodes)), heap_(static_cast<std::size_t>(maxNodes) + 1) {
    const unsigned tiles = static_cast<unsigned>(mesh.getMaxTiles());
    meshTiles_.resize(tiles);
    tiles_.resize(tiles);
    for (unsigned i = 0; i < tiles; ++i) {
        meshTiles_[i] = mesh.getTile(static_cast<int>(i));
        stale_.push_back(i);
    }
}

void NavPolySearch::TileChangedAt(int tx, int ty) {
    constexpr int kMaxLayers = 32;
    const dtMeshTile* around[kMaxLayers];
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int n = mesh_.getTilesAt(tx + dx, ty + dy, around, kMaxLayers);
            for (int i = 0; i < n; ++i) {
                const unsigned index = mesh_.decodePolyIdTile(mesh_.getTileRef(around[i]));
                if (!tiles_[index].stale) stale_.push_back(index);
                tiles_[index].stale = true;
            }
        }
}

// Links only lead to the tiles around, which were told of as changed with it: all of them are
// placed again together, so each link read after finds where its neighbour sits. A tile's links
// are read when the search first makes a node of it; room for them is kept so the steps nodes
// point at never move during a search: it is the links the placed tiles have, counted as they are
// placed, so it is kept exactly with an eighth to grow into. Past twice what is live, everything
// is laid out afresh in room of its own size.
void NavPolySearch::ReadStale() {
    if (polys_.size() > 2 * static_cast<std::size_t>(livePolys_) + 1024 ||
        steps_.size() > 2 * static_cast<std::size_t>(liveSteps_) + 4096) {
        polys_.clear();
        refs_.clear();
        steps_ = {};
        stale_.clear();
        livePolys_ = liveSteps_ = unreadLinks_ = 0;
        for (unsigned i = 0; i < tiles_.size(); ++i) {
            tiles_[i] = Tile{};
            stale_.push_back(i);
        }
    }
    for (unsigned t : stale_) PlacePolys(t);
    stale_.clear();
    const std::size_t room = steps_.size() + unreadLinks_;
    if (room > steps_.capacity()) steps_.reserve(room + room / 8);
}

void NavPolySearch::PlacePolys(unsigned tileIndex) {
    Tile& into = tiles_[tileIndex];
    into.stale = false;
    const dtMeshTile& tile = *meshTiles_[tileIndex];
    const std::uint32_t count = tile.header ? static_cast<std::uint32_t>(tile.header->polyCount) : 0;
    livePolys_ = livePolys_ - into.polyCount + count;
    if (count > into.polyRoom) {
        into.firstPoly = static_cast<std::uint32_t>(polys_.size());
        into.polyRoom = count;
        polys_.resize(polys_.size() + count);
        refs_.resize(polys_.size());
    }
    into.polyCount = count;
    const dtPolyRef base = count ? mesh_.getPolyRefBase(&tile) : 0;
    for (std::uint32_t p = 0; p < count; ++p) {
        polys_[into.firstPoly + p] = Poly{};
        polys_[into.firstPoly + p].steps = kUnread;
        refs_[into.firstPoly + p] = base | p;
    }
    const std::uint32_t links = LiveLinks(tile, count);
    unreadLinks_ = unreadLinks_ - into.unreadLinks + links;
    into.unreadLinks = links;
}

void NavPolySearch::ReadSteps(unsigned tileIndex) {
    Tile& into = tiles_[tileIndex];
    const dtMeshTile& tile = *meshTiles_[tileIndex];
    // As counted when placed: every change to a tile's links places it again first.
    const std::uint32_t count = into.unreadLinks;
    unreadLinks_ -= into.unreadLinks;
    into.unreadLinks = 0;
    liveSteps_ = liveSteps_ - into.stepCount + count;
    if (count > into.stepRoom) {
        into.firstStep = static_cast<std::uint32_t>(steps_.size());
        into.stepRoom = count;
        steps_.resize(steps_.size() + count);  // within the room kept
    }
    into.stepCount = count;
    std::uint32_t at = into.firstStep;
    for (std::uint32_t p = 0; p < into.polyCount; ++p) {
        const dtPoly& poly = tile.polys[p];
        Poly& out = polys_[into.firstPoly + p];
        out.area = poly.getArea();
        out.firstStep = at;
        for (unsigned i = poly.firstLink; i != DT_NULL_LINK; i = tile.links[i].next) {
            const dtLink& link = tile.links[i];
            if (!link.ref) continue;
            const dtPoly& next = meshTiles_[TileOf(link.ref)]->polys[PolyOf(link.ref)];
            Portal portal;
            PortalOf(tile, poly, link.ref, portal.left, portal.right);
            Step step{PlaceOf(link.ref), {}, next.flags,
                      static_cast<std::uint8_t>(link.side != 0xff ? link.side >> 1 : 0), next.getArea()};
            for (int k = 0; k < 3; ++k) step.mid[k] = (portal.left[k] + portal.right[k]) * 0.5f;
            steps_[at++] = step;
        }
        out.steps = static_cast<std::uint8_t>(at - out.firstStep);
    }
}

// Called for every link the search follows: inlined, it costs a third fewer instructions.
[[gnu::always_inline]] inline std::uint32_t NavPolySearch::NodeFor(std::uint32_t place, unsigned state) {
    Poly& poly = polys_[place];
    if (poly.search != search_) {
        poly.search = search_;
        std::fill(std::begin(poly.node), std::end(poly.node), 0);
    }
    std::uint16_t& index = poly.node[state];
    if (index != kNone) return index;
    if (nodeCount_ >= maxNodes_) return kNone;
    if (poly.steps == kUnread) ReadSteps(TileOf(refs_[place]));
    Node& n = nodes_[nodeCount_++];
    n = Node{};
    n.poly = place;
    n.steps = steps_.data() + poly.firstStep;
    n.stepCount = poly.steps;
    n.area = poly.area;
    // Read when the node is opened, usually much later: fetch the links meanwhile (two to a line).
    __builtin_prefetch(n.steps);
    index = static_cast<std::uint16_t>(nodeCount_);
    return nodeCount_;
}

// The node likely opened next: its links came in when it was made, and the polygons they lead to
// are read as it is opened. Fetched while this one is worked on, they wait for one another less.
// The links of those after it in the heap are fetched too, so that they are in when their turn
// comes.
void NavPolySearch::FetchAround(const Node& node) const {
    for (std::uint32_t at = 1, end = std::min(heapSize_, 5u); at < end; ++at)
        __builtin_prefetch(nodes_[heap_[at].node].steps);
    for (const Step *step = node.steps, *end = step + node.stepCount; step != end; ++step)
        __builtin_prefetch(&polys_[step->poly]);
}

// Detour's binary heap, step for step, so nodes of equal totals come out in its order. Each entry
// carries its node's total so the comparisons read the heap alone.
void NavPolySearch::BubbleUp(std::uint32_t at, std::uint32_t node) {
    const float total = nodes_[node].total;
    while (at > 0) {
        const std::uint32_t parent = (at - 1) / 2;
        if (!(heap_[parent].total > total)) break;
        heap_[at] = heap_[parent];
        heapAt_[heap_[at].node] = at;
        at = parent;
    }
    heap_[at] = {total, node};
    heapAt_[node] = at;
}

void NavPolySearch::TrickleDown(std::uint32_t at, std::uint32_t node) {
    std::uint32_t child = at * 2 + 1;
    while (child < heapSize_) {
        if (child + 1 < heapSize_ && heap_[child].total > heap_[child + 1].total) ++child;
        heap_[at] = heap_[child];
        heapAt_[heap_[at].node] = at;
        at = child;
        child = at * 2 + 1;
    }
    BubbleUp(at, node);
}

// Four children a node: half the levels of a binary heap, and the four are side by side.
void NavPolySearch::Rise(std::uint32_t at, Open entry) {
    while (at > 0) {
        const std::uint32_t parent = (at - 1) / 4;
        if (!(heap_[parent].total > entry.total)) break;
        heap_[at] = heap_[parent];
        heapAt_[heap_[at].node] = static_cast<std::uint16_t>(at);
        at = parent;
    }
    heap_[at] = entry;
    heapAt_[entry.node] = static_cast<std::uint16_t>(at);
}

void NavPolySearch::Sink(std::uint32_t at, Open entry) {
    for (;;) {
        const std::uint32_t first = at * 4 + 1;
        if (first >= heapSize_) break;
        const std::uint32_t last = std::min(first + 4, heapSize_);
        std::uint32_t low = first;
        float lowTotal = heap_[first].total;
        auto lowest = [&](std::uint32_t c) {
            const bool lower = heap_[c].total < lowTotal;
            low = lower ? c : low;
            lowTotal = lower ? heap_[c].total : lowTotal;
        };
        // Most nodes have all four children: those are compared in pairs and the pairs' winners,
        // with no branch on the totals. The first of equal ones wins, as in the loop.
        if (last == first + 4) {
            const float t0 = heap_[first].total, t1 = heap_[first + 1].total;
            const float t2 = heap_[first + 2].total, t3 = heap_[first + 3].total;
            const std::uint32_t a = first + (t1 < t0), b = first + 2 + (t3 < t2);
            const float ta = t1 < t0 ? t1 : t0, tb = t3 < t2 ? t3 : t2;
            const std::uint32_t second = tb < ta;  // as a number: a select here, not a branch
            low = a + second * (b - a);
            lowTotal = tb < ta ? tb : ta;
        } else {
            for (std::uint32_t c = first + 1; c < last; ++c) lowest(c);
        }
        if (!(lowTotal < entry.total)) break;
        heap_[at] = heap_[low];
        heapAt_[heap_[at].node] = static_cast<std::uint16_t>(at);
        at = low;
    }
    heap_[at] = entry;
    heapAt_[entry.node] = static_cast<std::uint16_t>(at);
}

template <NavPolySearch::Heap kHeap>
void NavPolySearch::Push(std::uint32_t node) {
    const std::uint32_t at = heapSize_++;
    if constexpr (kHeap == Heap::Detours)
        BubbleUp(at, node);
    else
        Rise(at, {nodes_[node].total, node});
}

template <NavPolySearch::Heap kHeap>
void NavPolySearch::Lowered(std::uint32_t node) {
    if constexpr (kHeap == Heap::Detours)
        BubbleUp(heapAt_[node], node);
    else
        Rise(heapAt_[node], {nodes_[node].total, node});
}

template <NavPolySearch::Heap kHeap>
std::uint32_t NavPolySearch::Pop(bool& tied) {
    const Open top = heap_[0];
    --heapSize_;
    if constexpr (kHeap == Heap::Detours) {
        TrickleDown(0, heap_[heapSize_].node);
    } else if (heapSize_ > 0) {
        Sink(0, heap_[heapSize_]);
        // Not above: equal, or a total that is no number, where the heaps may part ways.
        tied = !(heap_[0].total > top.total);
    }
    return top.node;
}

dtStatus NavPolySearch::FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos, const float* endPos,
                                 const dtQueryFilter& filter, dtPolyRef* path, int* pathCount, int maxPath) {
    *pathCount = 0;
    if (!mesh_.isValidPolyRef(startRef) || !mesh_.isValidPolyRef(endRef) || !path || maxPath <= 0)
        return DT_FAILURE | DT_INVALID_PARAM;
    if (startRef == endRef) {
        path[0] = startRef;
        *pathCount = 1;
        return DT_SUCCESS;
    }
    if (!stale_.empty()) ReadStale();
    const Query q{PlaceOf(startRef), PlaceOf(endRef), startPos, endPos, &filter};
    std::uint32_t lastBest = 0;
    bool outOfNodes = false;
    if (!Search<Heap::Quick>(q, lastBest, outOfNodes)) Search<Heap::Detours>(q, lastBest, outOfNodes);
    dtStatus status = PathTo(lastBest, path, pathCount, maxPath);
    if (nodes_[lastBest].poly != q.end) status |= DT_PARTIAL_RESULT;
    if (outOfNodes) status |= DT_OUT_OF_NODES;
    return status;
}

template <NavPolySearch::Heap kHeap>
bool NavPolySearch::Search(const Query& q, std::uint32_t& lastBest, bool& outOfNodes) {
    if (++search_ == 0) {  // wrapped: no polygon may look visited
        for (Poly& p : polys_) p.search = 0;
        search_ = 1;
    }
    nodeCount_ = 0;
    heapSize_ = 0;
    const dtQueryFilter& filter = *q.filter;

    Node* start = &nodes_[NodeFor(q.start, 0) - 1];
    dtVcopy(start->pos, q.startPos);
    start->toEnd = dtVdist(q.startPos, q.endPos);
    start->total = start->toEnd * kHeuristicScale;
    start->flags = kOpen;
    Push<kHeap>(0);
    lastBest = 0;
    float lastBestCost = start->total;
    outOfNodes = false;
    bool tied = false, reordered = false;
    float tiedAt = 0;              // the total of the last pair opened in the heap's own order
    std::uint32_t partner = kNone;  // its second, node index + 1 until opened
    // Copied out: the node writes below might otherwise be taken to change them.
    const std::uint16_t include = filter.getIncludeFlags(), exclude = filter.getExcludeFlags();
    const float endPos[3] = {q.endPos[0], q.endPos[1], q.endPos[2]};

    while (heapSize_ > 0) {
        const std::uint32_t bestIndex = Pop<kHeap>(tied);
        if (reordered) {
            // The pair stays swapped only while nothing else comes out between them or as low
            // after them: what follows them is then the same either way.
            if (partner == bestIndex + 1)
                partner = kNone;
            else if (!(nodes_[bestIndex].total > tiedAt))
                return false;
        }
        if (tied) {
            // Two far apart may be opened in either order: what one changes the other never reads.
            const Node& a = nodes_[bestIndex];
            const Node& b = nodes_[heap_[0].node];
            // A third of the same total would need each pair of the three apart: started over.
            if ((reordered && !(a.total > tiedAt)) || !(b.total == a.total) || a.poly == q.end || b.poly == q.end ||
                !Apart(a, b))
                return false;
            reordered = true;
            tiedAt = a.total;
            partner = heap_[0].node + 1;
            tied = false;
        }
        if (heapSize_ > 0) FetchAround(nodes_[heap_[0].node]);
        Node& best = nodes_[bestIndex];
        best.flags = static_cast<std::uint8_t>((best.flags & ~kOpen) | kClosed);
        if (best.poly == q.end) {
            lastBest = bestIndex;
            break;
        }
        const float areaCost = filter.getAreaCost(best.area);
        // No polygon sits at kNoPoly: the start has no parent to skip.
        const std::uint32_t parentPoly = best.parent ? nodes_[best.parent - 1].poly : kNoPoly;
        for (const Step *step = best.steps, *end = step + best.stepCount; step != end; ++step) {
            const std::uint32_t place = step->poly;
            if (place == parentPoly || (step->flags & include) == 0 || (step->flags & exclude) != 0) continue;
            const std::uint32_t found = NodeFor(place, step->crossSide);
            if (found == kNone) {
                outOfNodes = true;
                continue;
            }
            const std::uint32_t nextIndex = found - 1;
            Node* next = &nodes_[nextIndex];
            if (next->flags == 0) {
                dtVcopy(next->pos, step->mid);
                next->toEnd = dtVdist(next->pos, endPos);
            }
            const float moveCost = best.cost + dtVdist(best.pos, next->pos) * areaCost;
            float cost, heuristic;
            if (place == q.end) {
                cost = moveCost + next->toEnd * filter.getAreaCost(step->area);
                heuristic = 0;
            } else {
                cost = moveCost;
                heuristic = next->toEnd * kHeuristicScale;
            }
            const float total = cost + heuristic;
            if ((next->flags & (kOpen | kClosed)) && total >= next->total) continue;
            next->parent = bestIndex + 1;
            next->flags = static_cast<std::uint8_t>(next->flags & ~kClosed);
            next->cost = cost;
            next->total = total;
            if (next->flags & kOpen) {
                Lowered<kHeap>(nextIndex);
            } else {
                next->flags |= kOpen;
                Push<kHeap>(nextIndex);
            }
            if (heuristic < lastBestCost) {
                lastBestCost = heuristic;
                lastBest = nextIndex;
            }
        }
    }
    // Which nodes the budget left out, and the first of equally near ones, follow the order.
    return !reordered || (!outOfNodes && nodes_[lastBest].poly == q.end);
}

// Neither a neighbour of the other nor sharing one.
bool NavPolySearch::Apart(const Node& a, const Node& b) {
    if (a.poly == b.poly) return false;
    const Step *bFirst = b.steps, *bEnd = bFirst + b.stepCount;
    for (const Step* t = bFirst; t != bEnd; ++t)
        if (t->poly == a.poly) return false;
    for (const Step *s = a.steps, *end = s + a.stepCount; s != end; ++s) {
        if (s->poly == b.poly) return false;
        for (const Step* t = bFirst; t != bEnd; ++t)
            if (t->poly == s->poly) return false;
    }
    return true;
}

// The first maxPath polygons of the path that ends at the node.
dtStatus NavPolySearch::PathTo(std::uint32_t end, dtPolyRef* path, int* pathCount, int maxPath) const {
    int length = 0;
    for (std::uint32_t n = end + 1; n != kNone; n = nodes_[n - 1].parent) ++length;
    std::uint32_t n = end + 1;
    for (int skip = length; skip > maxPath; --skip) n = nodes_[n - 1].parent;
    const int written = std::min(length, maxPath);
    for (int i = written - 1; i >= 0; --i) {
        path[i] = refs_[nodes_[n - 1].poly];
        n = nodes_[n - 1].parent;
    }
    *pathCount = written;
    return length > maxPath ? DT_SUCCESS | DT_BUFFER_TOO_SMALL : DT_SUCCESS;
}

// The portal of the first link from one polygon of a corridor to the next; false when they are
// not linked.
bool NavPolySearch::PortalTo(dtPolyRef from, dtPolyRef to, Portal& portal) const {
    const Tile& fromTile = tiles_[TileOf(from)];
    const Tile& toTile = tiles_[TileOf(to)];
    if (PolyOf(from) >= fromTile.polyCount || PolyOf(to) >= toTile.polyCount) return false;
    const std::uint32_t place = fromTile.firstPoly + PolyOf(from), target = toTile.firstPoly + PolyOf(to);
    if (refs_[place] != from || refs_[target] != to) return false;  // a polygon since replaced
    const dtMeshTile& tile = *meshTiles_[TileOf(from)];
    const dtPoly& poly = tile.polys[PolyOf(from)];
    for (unsigned i = poly.firstLink; i != DT_NULL_LINK; i = tile.links[i].next)
        if (tile.links[i].ref == to) {
            PortalThrough(tile, poly, tile.links[i], portal.left, portal.right);
            return true;
        }
    return false;
}

// As dtNavMeshQuery::closestPointOnPolyBoundary: the point itself inside the polygon, else the
// nearest point of its nearest edge.
bool NavPolySearch::ClosestOnBoundary(dtPolyRef ref, const float* pos, float* closest) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh_.getTileAndPolyByRef(ref, &tile, &poly))) return false;
    float verts[DT_VERTS_PER_POLYGON * 3], edgeDist[DT_VERTS_PER_POLYGON], edgeAt[DT_VERTS_PER_POLYGON];
    const int n = poly->vertCount;
    for (int i = 0; i < n; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    if (dtDistancePtPolyEdgesSqr(pos, verts, n, edgeDist, edgeAt)) {
        dtVcopy(closest, pos);
        return true;
    }
    int nearest = 0;
    for (int i = 1; i < n; ++i)
        if (edgeDist[i] < edgeDist[nearest]) nearest = i;
    dtVlerp(closest, &verts[nearest * 3], &verts[((nearest + 1) % n) * 3], edgeAt[nearest]);
    return true;
}

// Detour's funnel, step for step and in its float operations, so the corners come out the same
// to the bit; only the corridor's polygons are checked against the layout instead of the mesh.
dtStatus NavPolySearch::StraightPath(const float* startPos, const float* endPos, const dtPolyRef* path, int pathSize,
                                     float* corners, int* cornerCount, int maxCorners) {
    *cornerCount = 0;
    if (!startPos || !dtVisfinite(startPos) || !endPos || !dtVisfinite(endPos) || !path || pathSize <= 0 || !path[0] ||
        maxCorners <= 0)
        return DT_FAILURE | DT_INVALID_PARAM;
    if (!stale_.empty()) ReadStale();
    float start[3], end[3];
    if (!ClosestOnBoundary(path[0], startPos, start) || !ClosestOnBoundary(path[pathSize - 1], endPos, end))
        return DT_FAILURE | DT_INVALID_PARAM;
    // Each portal is read once, though the funnel passes it again after each corner; the
    // corridor is linked as far as they were read.
    corridor_.clear();
    for (int i = 0; i + 1 < pathSize; ++i)
        if (!PortalTo(path[i], path[i + 1], corridor_.emplace_back())) {
            corridor_.pop_back();
            break;
        }
    int& count = *cornerCount;
    Added added = AddCorner(start, false, corners, count, maxCorners);
    if (added != Added::More) return StatusOf(added);
    // The funnel's sides, right then left: where each ends, at which portal, and the polygon past
    // it (0 past the last: the end). A side is tested with its sign, so both read as the left.
    struct Side {
        float at[3];
        int index = 0;
        dtPolyRef ref = 0;
    };
    constexpr float kSign[2] = {-1.0f, 1.0f};
    float apex[3];
    dtVcopy(apex, start);
    Side sides[2];
    for (Side& side : sides) {
        dtVcopy(side.at, apex);
        side.ref = path[0];
    }
    // A corridor of one polygon has no portal: the end goes in after the start.
    const int portals = pathSize > 1 ? pathSize : 0;
    for (int i = 0; i < portals; ++i) {
        const float* portal[2] = {end, end};  // right, left
        if (i + 1 < pathSize) {
            // The rest is not linked: as far as this polygon, toward the end.
            if (static_cast<std::size_t>(i) >= corridor_.size()) {
                if (!ClosestOnBoundary(path[i], endPos, end)) return DT_FAILURE | DT_INVALID_PARAM;
                AddCorner(end, false, corners, count, maxCorners);
                return DT_SUCCESS | DT_PARTIAL_RESULT | (count >= maxCorners ? DT_BUFFER_TOO_SMALL : 0);
            }
            const Portal& between = corridor_[static_cast<std::size_t>(i)];
            portal[0] = between.right;
            portal[1] = between.left;
            float along;
            if (i == 0 && dtDistancePtSegSqr2D(apex, between.left, between.right, along) < dtSqr(0.001f)) continue;
        }
        const dtPolyRef next = i + 1 < pathSize ? path[i + 1] : 0;
        bool restart = false;
        for (int s = 0; s < 2 && !restart; ++s) {
            Side& side = sides[s];
            const Side& other = sides[1 - s];
            if (!(kSign[s] * dtTriArea2D(apex, side.at, portal[s]) >= 0.0f)) continue;
            if (dtVequal(apex, side.at) || kSign[s] * dtTriArea2D(apex, other.at, portal[s]) < 0.0f) {
                dtVcopy(side.at, portal[s]);
                side.ref = next;
                side.index = i;
                continue;
            }
            // The portal crosses the other side: its end is the next corner, and the walk starts
            // over from the portal after it.
            dtVcopy(apex, other.at);
            const int apexIndex = other.index;
            added = AddCorner(apex, other.ref == 0, corners, count, maxCorners);
            if (added != Added::More) return StatusOf(added);
            for (Side& reset : sides) {
                dtVcopy(reset.at, apex);
                reset.index = apexIndex;
            }
            i = apexIndex;
            restart = true;
        }
    }
    AddCorner(end, true, corners, count, maxCorners);
    return DT_SUCCESS | (count >= maxCorners ? DT_BUFFER_TOO_SMALL : 0);
}

}  // namespace eng
