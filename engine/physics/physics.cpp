#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

// The grid is laid out again when this many colliders lie outside it (or the count doubled).
constexpr int kOutsideBeforeRelayout = 16;
// Within a known area, a grid whose cell is within this factor of the one the colliders would
// choose now is kept as their count doubles.
constexpr float kCellDrift = 1.5f;
// Rays longer than this are cut for the broadphase box only; the hit test uses the full length.
constexpr float kBroadphaseRayLength = 1e6f;
// The collider slots' room, mapped at once: pages not yet used are never resident, and a start
// registering thousands neither copies the slots nor touches their pages twice as they double.
constexpr std::size_t kRoomBytes = std::size_t{64} << 20;

// Past the first this many, new slots have their pages mapped as many ahead, in one call rather
// than a fault a page at first touch: a start registers thousands (192 KB mapped before their use),
// a small world's few fault in alone.
constexpr std::size_t kPrefaultSlots = 1024;

bool ByCreation(const Collider* a, const Collider* b) { return a->serial() < b->serial(); }

// How far ahead the sync fetches the moved ones: a walker's entry, collider and transform lie
// apart and have left the cache by the next frame, so their misses are better overlapped.
constexpr std::size_t kFetchAhead = 8;
// What a read takes of a moved one's entity begins with its layer and hearing, just before its
// transform.
constexpr std::ptrdiff_t kLayerBeforeTransform = 8;

// The room a collider's grown bounds leave it on every side, in grid cells: a walker's steps stay
// inside for some frames before its candidates are looked for again.
constexpr float kGrowth = 0.125f;

Aabb Grown(const Aabb& b, float by) { return {b.min - Vec3{by, by, by}, b.max + Vec3{by, by, by}}; }

bool Within(const Aabb& inner, const Aabb& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.min.z >= outer.min.z &&
           inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
}

}  // namespace

Physics::~Physics() {
    for (std::uint32_t s = 0; s < entries_.size(); ++s)
        if (Collider* c = entries_[s].collider) {
            c->transform().RemoveListener(PoseOf(s).listener);
            c->physics_ = nullptr;
        }
}

// --- registry ------------------------------------------------------------------------

void Physics::Register(Collider& c) {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(entries_.size());
        // Past the first room, doubled.
        if (entries_.size() == entries_.capacity())
            entries_.reserve(std::max(kRoomBytes / sizeof(Entry), entries_.size() * 2));
        if (entries_.size() % kPrefaultSlots == 0 && entries_.size() > 0) {
            const std::size_t ahead = std::min(kPrefaultSlots, entries_.capacity() - entries_.size());
            PrefaultPages(entries_.data() + entries_.size(), ahead * sizeof(Entry));
        }
        if (slot == posePages_.size() * kPosesPerPage) posePages_.push_back(std::make_unique<PosePage>());
        entries_.emplace_back();
        states_.emplace_back();
        listed_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Entry& e = entries_[slot];
    e = Entry{};
    states_[slot].kind = Kind{};
    listed_[slot] = Listed{};
    Pose& pose = PoseOf(slot);
    pose.listener.Listen(*this, slot);
    pose.entity = &c.entity();
    pose.offsets = {};
    e.collider = &c;
    e.serial = ++nextSerial_;
    states_[slot].kind.trigger = c.isTrigger();
    e.queryOnly = c.isQueryOnly();
    c.physics_ = this;
    c.serial_ = e.serial;
    c.slot_ = slot;
    c.transform().AddListener(pose.listener);
    ++liveCount_;
}

void Physics::Unregister(Collider& c) {
    contacts_.Forget(c.slot_);
    if (states_[c.slot_].kind.counted) --countedCount_;
    Unbin(c.slot_);
    entries_[c.slot_] = Entry{};
    // Its reread mark stays as long as the slot is listed in rereadSlots_: a collider taking the
    // slot is not listed twice.
    states_[c.slot_].kind = Kind{};
    states_[c.slot_].moved = false;
    listed_[c.slot_] = Listed{};
    // At once: the slot may be taken before the collider is freed, and its entity move on.
    Pose& pose = PoseOf(c.slot_);
    c.transform().RemoveListener(pose.listener);
    pose.entity = nullptr;
    pose.offsets = {};
    freeSlots_.push_back(c.slot_);
    c.physics_ = nullptr;
    --liveCount_;
}

void Physics::SetCounted(Collider& c, bool counted) {
    Kind& kind = states_[c.slot_].kind;
    if (kind.counted == counted) return;
    kind.counted = counted;
    countedCount_ += counted ? 1 : -1;
    if (counted) {
        dirty_.push_back(c.slot_);
        return;
    }
    Unbin(c.slot_);
    contacts_.EndAll(c.slot_);
}

void Physics::SetTrigger(Collider& c, bool trigger) {
    states_[c.slot_].kind.trigger = trigger;
    MarkReread(c.slot_);
}

void Physics::SetQueryOnly(Collider& c, bool queryOnly) {
    Entry& e = entries_[c.slot_];
    e.queryOnly = queryOnly;
    if (e.binned) Rebin(c.slot_);  // to its part of the cells' lists
    if (queryOnly) {
        contacts_.EndAll(c.slot_);
        return;
    }
    MarkReread(c.slot_);
    // Its pairs are looked for where it stands now.
    if (e.unread) {
        e.unread = false;
        if (states_[c.slot_].kind.counted) dirty_.push_back(c.slot_);
    }
}

void Physics::Reshaped(Collider& c) {
    PoseOf(c.slot_).offsets.known = false;
    if (states_[c.slot_].kind.counted) dirty_.push_back(c.slot_);
}

void Physics::Moved(std::uint32_t slot) {
    State& state = states_[slot];
    if (state.moved) return;
    state.moved = true;
    // Where the read of its entity begins, worked out from the entity's place alone.
    const char* transform = reinterpret_cast<const char*>(&PoseOf(slot).entity->transform());
    moved_.push_back({slot, transform - kLayerBeforeTransform});
}

Shape Physics::ShapeOf(const Collider& c) {
    Entry& e = entries_[c.slot_];
    if (e.unread && Read(c.slot_)) Rebin(c.slot_);
    return e.shape;
}

int Physics::colliderCount() const { return liveCount_; }

// --- reading transforms ------------------------------------------------------------------

bool Physics::Read(std::uint32_t slot) {
    Entry& e = entries_[slot];
    Pose& pose = PoseOf(slot);
    Listed& listed = listed_[slot];
    e.unread = false;
    // Made in place: a copy out of the call's result waits on the stores it has just made.
    if (!pose.offsets.Follow(pose.entity->transform(), e.shape))
        ::new (&e.shape) Shape(e.collider->ComputeWorldShape(pose.offsets));
    // Its bounds before any byte is stored, which could alias the shape and have it loaded again
    // from the stores just made.
    const Aabb b = e.shape.Bounds();
    ReadLayer(slot);
    e.hears = pose.entity->hearsTriggers();
    const bool listedRight = e.binned && e.listedAs == PartOf(e);
    if (listedRight && b.min == listed.bounds.min && b.max == listed.bounds.max) return false;
    listed.bounds = b;
    // A step inside its grown bounds: what Rebin makes of it, with the bounds still in registers.
    if (!listedRight || !grid_.laidOut() || !Within(b, listed.grown)) return true;
    NoteOutside(e, b);
    return false;
}

void Physics::NoteOutside(Entry& e, const Aabb& bounds) {
    const bool outside = grid_.Outside(bounds);
    outsideCount_ += static_cast<int>(outside) - static_cast<int>(e.outside);
    e.outside = outside;
}

void Physics::ReadLayer(std::uint32_t slot) {
    const int layer = PoseOf(slot).entity->layer();
    states_[slot].kind.layer = layer >= 0 && layer < Kind::kNoLayer ? static_cast<std::uint8_t>(layer) : Kind::kNoLayer;
}

void Physics::LeaveUnread(std::uint32_t slot) {
    Entry& e = entries_[slot];
    // Its layer is read, as a move also tells of a new layer: a query for another passes it by.
    ReadLayer(slot);
    unreadLayers_ |= states_[slot].kind.layerBit();
    if (e.unread) return;
    e.unread = true;
    unread_.push_back(slot);
}

void Physics::ReadUnread(std::uint32_t layerMask, Triggers triggers) {
    if (unread_.empty() || (layerMask != kAllLayers && (layerMask & unreadLayers_) == 0)) return;
    std::size_t kept = 0;
    unreadLayers_ = 0;
    for (std::uint32_t s : unread_) {
        Entry& e = entries_[s];
        if (!e.unread) continue;  // read since, switched on again, or its slot freed
        if (!states_[s].kind.counted) {
            e.unread = false;
            continue;
        }
        if (Passes(s, layerMask, triggers)) {
            if (Read(s)) Rebin(s);
            continue;
        }
        unread_[kept++] = s;
        unreadLayers_ |= states_[s].kind.layerBit();
    }
    unread_.resize(kept);
}

void Physics::Rebin(std::uint32_t slot) {
    Entry& e = entries_[slot];
    Listed& listed = listed_[slot];
    NoteOutside(e, listed.bounds);
    const CollisionGrid::Part part = PartOf(e);
    if (e.binned && e.listedAs == part && Within(listed.bounds, listed.grown)) return;
    listed.grown = Grown(listed.bounds, kGrowth * grid_.cellSize());
    const CollisionGrid::Cells cells = grid_.CellsOf(listed.grown);
    if (!e.binned || cells != e.cells || e.listedAs != part) {
        if (e.binned) grid_.Remove(slot, e.cells);
        grid_.Insert(slot, cells, part);
        SetCells(e, cells);
        e.listedAs = part;
    }
    Relink(slot);
}

void Physics::Unbin(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.binned) grid_.Remove(slot, e.cells);
    SetCells(e, {});
    outsideCount_ -= static_cast<int>(e.outside);
    e.outside = false;
    candidates_.Unlink(slot);
}

void Physics::SetCells(Entry& e, const CollisionGrid::Cells& cells) {
    e.cells = cells;
    e.binned = cells.binned();
}

void Physics::Relink(std::uint32_t slot) {
    candidates_.Unlink(slot);
    const CollisionGrid::Part listedAs = entries_[slot].listedAs;
    if (listedAs == CollisionGrid::Part::QueryOnly) return;
    // One that hears meets every trigger; a quiet one can only make a pair with one that hears.
    // Neither meets the query-only ones.
    const CollisionGrid::Part last =
        listedAs == CollisionGrid::Part::Hearing ? CollisionGrid::Part::Quiet : CollisionGrid::Part::Hearing;
    auto counted = [&](std::uint32_t o) { return states_[o].kind.counted; };
    const Aabb grown = listed_[slot].grown;
    ForEachListed(grown, last, counted, [&](std::uint32_t o) {
        if (o != slot && listed_[o].grown.Overlaps(grown)) candidates_.Link(slot, o);
    });
}

std::vector<Aabb> Physics::CountedBounds() const {
    std::vector<Aabb> bounds;
    for (std::size_t s = 0; s < entries_.size(); ++s)
        if (entries_[s].collider && states_[s].kind.counted) bounds.push_back(listed_[s].bounds);
    return bounds;
}

void Physics::Relayout() {
    ReadUnread(kAllLayers, Triggers::Include);  // the grid spans where they stand
    const std::vector<Aabb> bounds = CountedBounds();
    for (Entry& e : entries_) {
        SetCells(e, {});
        e.outside = false;
    }
    outsideCount_ = 0;
    candidates_.Clear();
    grid_.Reset(bounds, expected_ ? &*expected_ : nullptr);
    for (std::uint32_t s = 0; s < entries_.size(); ++s)
        if (entries_[s].collider && states_[s].kind.counted) Rebin(s);
    countedAtLayout_ = countedCount_;
}

void Physics::Fetch(const MovedSlot& m) const {
    static_assert(sizeof(Entry) == 128 && sizeof(Listed) == 64 && sizeof(Pose) == 64);
    // The entry's second line only when it is listed anew.
    FetchLines(&entries_[m.slot], 1);
    FetchLines(&listed_[m.slot], 1);
    FetchLines(&PoseOf(m.slot), 1);
    FetchLines(m.entityRead, 3);  // to the transform's world values, as their lines fall
}

void Physics::FetchAhead(std::size_t i) const {
    // The collider only when the shape's offsets are not known, once its pose is in.
    const std::size_t n = moved_.size();
    if (i + kFetchAhead < n) Fetch(moved_[i + kFetchAhead]);
    if (i + kFetchAhead / 2 < n) {
        const std::uint32_t s = moved_[i + kFetchAhead / 2].slot;
        if (!PoseOf(s).offsets.known && entries_[s].collider) FetchLines(entries_[s].collider, 3);
    }
}

void Physics::SyncTransforms() {
    // Counted ones are live: only the others need their collider looked at.
    auto read = [&](std::uint32_t s) {
        if (!states_[s].kind.counted) {
            // Its next move is listed as before.
            if (const Entity* e = PoseOf(s).entity) e->transform().MarkRead();
            return;
        }
        MarkReread(s);  // a turn inside the same bounds still changes what touches
        // Binned while its entry is at hand: a list of them binned after every read found the
        // first entries gone from the cache. A grid still to be laid out takes them all then.
        if (Read(s) && grid_.laidOut()) Rebin(s);
    };
    // The first few are fetched at once: nothing before them overlaps their misses.
    for (std::size_t i = 0; i < std::min(kFetchAhead, moved_.size()); ++i) Fetch(moved_[i]);
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        FetchAhead(i);
        // A slot freed and taken again since is read all the same; that costs only the read.
        const std::uint32_t s = moved_[i].slot;
        const Entry& e = entries_[s];
        State& state = states_[s];
        state.moved = false;
        if (state.kind.counted && e.queryOnly && e.binned)
            LeaveUnread(s);  // its Transform stays unread, so its next moves tell nobody
        else
            read(s);
    }
    moved_.clear();
    for (std::uint32_t s : dirty_) read(s);
    // Moves may have pushed many out of the grid: it is laid out again.
    if (NeedsLayout()) Relayout();
    dirty_.clear();
    syncedFrame_ = world_.time().frameCount;
}

bool Physics::NeedsLayout() {
    if (!grid_.laidOut() || outsideCount_ > std::max(kOutsideBeforeRelayout, countedCount_ / 8)) return true;
    if (countedCount_ <= 2 * countedAtLayout_) return false;
    // Doubled: inside a known area only the cell size can have gone stale.
    if (!expected_) return true;
    const float cell = CollisionGrid::CellFor(CountedBounds());
    if (cell > grid_.cellSize() * kCellDrift || cell * kCellDrift < grid_.cellSize()) return true;
    countedAtLayout_ = countedCount_;
    return false;
}

void Physics::ExpectArea(const Aabb& area) {
    expected_ = area;
    if (grid_.laidOut()) Relayout();
}

void Physics::SyncIfStale() {
    if (syncedFrame_ != world_.time().frameCount) SyncTransforms();
    if (dirty_.empty()) return;
    std::vector<std::uint32_t> slots = std::move(dirty_);
    dirty_.clear();
    for (std::uint32_t s : slots) {
        if (!entries_[s].collider || !states_[s].kind.counted) continue;
        MarkReread(s);
        if (Read(s)) Rebin(s);
    }
}

template <class P, class F>
void Physics::ForEachListed(const Aabb& box, CollisionGrid::Part last, P&& passes, F&& visit) {
    if (++stamp_ == 0) {
        for (Listed& l : listed_) l.stamp = 0;
        stamp_ = 1;
    }
    auto listed = [&](std::uint32_t s) {
        if (!passes(s)) return;
        std::uint32_t& stamp = listed_[s].stamp;
        if (stamp == stamp_) return;
        stamp = stamp_;
        visit(s);
    };
    grid_.Walk(box, last, listed);
}

template <class F>
void Physics::ForEachCandidate(const Aabb& box, CollisionGrid::Part last, std::uint32_t layerMask, Triggers triggers,
                               F&& visit) {
    // A query for every layer and trigger asks only whether it counts.
    const bool everything = layerMask == kAllLayers && triggers == Triggers::Include;
    auto passes = [&](std::uint32_t s) { return everything ? states_[s].kind.counted : Passes(s, layerMask, triggers); };
    ForEachListed(box, last, passes, [&](std::uint32_t s) {
        if (listed_[s].bounds.Overlaps(box)) visit(s);
    });
}

CollisionGrid::Part Physics::PartOf(const Entry& e) {
    if (e.queryOnly) return CollisionGrid::Part::QueryOnly;
    return e.hears ? CollisionGrid::Part::Hearing : CollisionGrid::Part::Quiet;
}

bool Physics::Passes(std::uint32_t slot, std::uint32_t layerMask, Triggers triggers) const {
    const Kind kind = states_[slot].kind;
    if (!kind.counted || (triggers == Triggers::Ignore && kind.trigger)) return false;
    return layerMask == kAllLayers || (layerMask & kind.layerBit()) != 0;
}

// --- queries -------------------------------------------------------------------------------

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            Triggers triggers) {
    std::vector<RaycastHit> hits;
    Ray r{ray.origin, ray.direction.Normalized()};
    if (!(maxDistance >= 0) || r.direction.SqrLength() == 0) return hits;
    SyncIfStale();
    ReadUnread(layerMask, triggers);
    Vec3 end = r.GetPoint(std::min(maxDistance, kBroadphaseRayLength));
    Aabb box{{std::min(r.origin.x, end.x), std::min(r.origin.y, end.y), std::min(r.origin.z, end.z)},
             {std::max(r.origin.x, end.x), std::max(r.origin.y, end.y), std::max(r.origin.z, end.z)}};
    ForEachCandidate(box, CollisionGrid::Part::QueryOnly, layerMask, triggers, [&](std::uint32_t s) {
        const Entry& e = entries_[s];
        if (auto t = e.shape.Raycast(r, maxDistance)) hits.push_back({e.collider, r.GetPoint(*t), *t});
    });
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return ByCreation(a.collider, b.collider); });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAllFromScreen(const Camera& camera, Vec2 screenPoint, float maxDistance,
                                                      std::uint32_t layerMask) {
    return RaycastAll(camera.ScreenPointToRay(screenPoint), maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask, Triggers triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    // Stable: among equal distances the earliest created wins.
    hit = *std::min_element(hits.begin(), hits.end(),
                            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return true;
}

void Physics::OverlapInto(const Shape& shape, std::vector<Collider*>& out, std::uint32_t layerMask,
                          Triggers triggers) {
    out.clear();
    SyncIfStale();
    ReadUnread(layerMask, triggers);
    ForEachCandidate(shape.Bounds(), CollisionGrid::Part::QueryOnly, layerMask, triggers, [&](std::uint32_t s) {
        const Entry& e = entries_[s];
        if (shape.Overlaps(e.shape)) out.push_back(e.collider);
    });
    std::sort(out.begin(), out.end(), ByCreation);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask, Triggers triggers) {
    std::vector<Collider*> out;
    OverlapInto(Shape::Sphere(centre, radius), out, layerMask, triggers);
    return out;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 centre, Vec3 halfExtents, float yawDegrees, std::uint32_t layerMask,
                                           Triggers triggers) {
    std::vector<Collider*> out;
    OverlapInto(Shape::Box(centre, halfExtents, yawDegrees), out, layerMask, triggers);
    return out;
}

std::vector<Collider*> Physics::OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::uint32_t layerMask,
                                               Triggers triggers) {
    std::vector<Collider*> out;
    OverlapInto(Shape::Capsule(point0, point1, radius), out, layerMask, triggers);
    return out;
}

// --- trigger contacts -----------------------------------------------------------------------

void Physics::MarkReread(std::uint32_t slot) {
    if (entries_[slot].queryOnly) return;
    bool& reread = states_[slot].reread;
    if (reread) return;
    reread = true;
    rereadSlots_.push_back(slot);
}

TriggerContacts::Pair Physics::PairOf(std::uint32_t a, std::uint32_t b) const {
    if (entries_[b].serial < entries_[a].serial) std::swap(a, b);
    const Entry& first = entries_[a];
    const Entry& second = entries_[b];
    return {first.collider, second.collider, first.serial, second.serial, a, b};
}

// Whichever of the two finds the pair tests it the same way: the trigger tests the other, and of two
// triggers the earlier created tests the later.
bool Physics::Touch(std::uint32_t a, std::uint32_t b) const {
    const Entry& ea = entries_[a];
    const Entry& eb = entries_[b];
    const bool aTests = states_[a].kind.trigger && (!states_[b].kind.trigger || ea.serial < eb.serial);
    return aTests ? ea.shape.Overlaps(eb.shape) : eb.shape.Overlaps(ea.shape);
}

void Physics::OnPhysics(World&) {
    SyncTransforms();
    // Nothing read: every pair, and so every contact, is as it was.
    if (rereadSlots_.empty()) return;
    // Only the read ones' pairs, however many moved: a pass over every trigger would cost what
    // stands still as well.
    FindPairsOfReread();
    // Contact handlers may switch, move or reshape colliders: those marks wait for the next pass.
    std::swap(redone_, rereadSlots_);
    rereadSlots_.clear();
    for (std::uint32_t s : redone_) states_[s].reread = false;
    contacts_.Redo(pairs_, redone_);
}

void Physics::FindPairsOfReread() {
    std::vector<TriggerContacts::Pair>& pairs = pairs_;
    pairs.clear();
    for (std::uint32_t s : rereadSlots_) {
        const Entry& self = entries_[s];
        const Kind kind = states_[s].kind;
        // Counted ones are live.
        if (!kind.counted || self.queryOnly) continue;
        ++pairSearches_;
        const Listed& near = listed_[s];
        for (std::uint32_t o : candidates_.Of(s)) {
            if ((!kind.trigger && !states_[o].kind.trigger) || !listed_[o].bounds.Overlaps(near.bounds)) continue;
            // Two read colliders find each other: keep the pair once.
            if (states_[o].reread && entries_[o].serial < self.serial) continue;
            // The entities last: their colliders' lines are the dearest to reach.
            if (!Touch(s, o) || &entries_[o].collider->entity() == &self.collider->entity()) continue;
            pairs.push_back(PairOf(s, o));
        }
    }
}

}  // namespace eng
