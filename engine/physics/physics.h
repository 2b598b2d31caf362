#pragma once
// Shape queries and trigger contacts over the colliders of one World (our own code; no physics
// engine, no dynamics).
//
// Order: every query lists colliders in creation order (Collider::serial()), never by
// distance; callers that want the nearest use Raycast.
// Layers: a mask has one bit per entity layer 0..31; kAllLayers takes every collider, also those
// on layers outside 0..31.
// Triggers: queries see trigger colliders unless asked with Triggers::Ignore.
// Freshness: Transforms and entity layers are read at the start of each frame's physics phase
// (and before the first query of a frame that has not had one yet, e.g. taps dispatched during
// input), and on SyncTransforms(); colliders created, switched on or reshaped since are seen at
// once. A query-only collider that moved is not read at the sync: its layer is, and the first
// query after that may find it (its layer and trigger pass), or a read of its shape, reads it
// where it stands then. No pair needs it, and most queries look for other layers.
//
// Trigger contacts: each frame's physics phase finds every pair of counted colliders on
// different entities of which at least one is a trigger (no rigid body is needed) and calls
// Component::OnTriggerEnter / OnTriggerExit on the components of both colliders' own entities
// (not their parents): enters for new pairs, exits for pairs that no longer touch. Only pairs
// where at least one entity hears triggers (Entity::hearsTriggers) count: the rest would tell
// nobody. An entity that starts or stops hearing has its colliders' pairs found again. A collider
// switched off (or destroyed, or its entity deactivated) ends its contacts at once with exits,
// so switching it off and on again gives a new enter on the next frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/page_allocator.h"
#include "engine/physics/candidate_lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_grid.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/world_service.h"

namespace eng {

class Camera;
class Entity;
class World;

constexpr std::uint32_t kAllLayers = 0xffffffffu;
enum class Triggers { Include, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;  // valid until the end of the frame (destroys are deferred)
    Vec3 point;
    float distance = 0;  // from the ray's origin; 0 when it starts inside
};

class Physics : public WorldService {
public:
    explicit Physics(World& world) : world_(world) {}
    ~Physics() override;

    // All colliders the ray meets within maxDistance, in creation order.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask = kAllLayers,
                                       Triggers triggers = Triggers::Include);
    // The ray through a screen point (pixels, origin bottom-left) from the camera.
    std::vector<RaycastHit> RaycastAllFromScreen(const Camera& camera, Vec2 screenPoint, float maxDistance,
                                                 std::uint32_t layerMask = kAllLayers);
    // The nearest hit (the earliest created among equal distances); false when none.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask = kAllLayers,
                 Triggers triggers = Triggers::Include);

    // Colliders touching the shape, in creation order. The *Into forms fill a caller-owned list
    // (cleared first) so that hot loops allocate nothing.
    std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask = kAllLayers,
                                         Triggers triggers = Triggers::Include);
    // halfExtents along the box's own axes; yawDegrees turns it about y.
    std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfExtents, float yawDegrees = 0,
                                      std::uint32_t layerMask = kAllLayers, Triggers triggers = Triggers::Include);
    // The capsule swept by a sphere of radius from point0 to point1.
    std::vector<Collider*> OverlapCapsule(Vec3 point0, Vec3 point1, float radius,
                                          std::uint32_t layerMask = kAllLayers, Triggers triggers = Triggers::Include);
    void OverlapInto(const Shape& shape, std::vector<Collider*>& out, std::uint32_t layerMask = kAllLayers,
                     Triggers triggers = Triggers::Include);

    // Reads every moved collider's Transform now.
    void SyncTransforms();
    // Where the colliders will stand, when known ahead (a world's ground): the grid spans it from
    // its first layout, so colliders that come area by area are not laid out again for each.
    void ExpectArea(const Aabb& area);
    int colliderCount() const;
    // The slots kept for colliders, used or not.
    std::size_t slotRoom() const { return entries_.capacity(); }
    // The trigger contacts standing now.
    std::size_t contactCount() const { return contacts_.size(); }
    // Calls visit(Collider& first, Collider& second) for each of them, in no order.
    template <class F>
    void ForEachContact(F&& visit) const {
        contacts_.ForEach(visit);
    }
    // Colliders whose pairs the trigger passes have looked for, since the world began.
    std::uint64_t pairSearchCount() const { return pairSearches_; }

    void OnPhysics(World&) override;

    // Collider side.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void SetCounted(Collider& c, bool counted);
    void SetTrigger(Collider& c, bool trigger);
    void SetQueryOnly(Collider& c, bool queryOnly);
    void Reshaped(Collider& c);
    Shape ShapeOf(const Collider& c);

private:
    // What a walk's filter reads of each slot it meets, a byte of its State: a query for one
    // layer passes the colliders of the others by without reaching their lines.
    struct Kind {
        static constexpr std::uint8_t kNoLayer = 32;  // its entity's layer is outside 0..31
        std::uint8_t layer : 6 = kNoLayer;
        bool counted : 1 = false;  // active and enabled
        bool trigger : 1 = false;
        std::uint32_t layerBit() const { return layer < kNoLayer ? 1u << layer : 0u; }
    };
    // A slot's kind with what a move, the sync and the trigger pass mark of it, three bytes by
    // slot: a moved collider reaches one dense line for the three, where a byte array apiece
    // cost a line apiece.
    struct State {
        Kind kind;
        bool moved = false;   // listed in moved_
        bool reread = false;  // listed in rereadSlots_: only its pairs can have changed
    };
    // What a walk over the cells reads of each slot that passes its filter, apart from the
    // entries: the cells list mostly still colliders, whose entries have left the cache. With the
    // grown bounds, which a moved collider's rebin and a relink's candidates test beside the
    // bounds, one line.
    struct alignas(64) Listed {
        Aabb bounds;
        Aabb grown;  // the bounds with room to move: the grid lists it there, and its candidates meet it
        std::uint32_t stamp = 0;  // the walk that last visited it
    };
    // The rest of a slot, read once a walk's box or a pair's bounds meet it: a query's exact test,
    // and a moved collider's read, rebin inside its grown bounds and pair search, touch only the
    // first cache line.
    struct alignas(64) Entry {
        Shape shape;
        bool outside = false;    // its bounds reach outside the grid's extent
        bool queryOnly = false;  // in no trigger contact
        bool hears = false;      // its entity hears triggers
        bool unread = false;     // query-only, moved since it was last read: listed in unread_
        bool binned = false;     // cells.binned(), in the first line
        CollisionGrid::Part listedAs = CollisionGrid::Part::Quiet;  // its part of the cells' lists
        std::uint64_t serial = 0;
        Collider* collider = nullptr;  // null while the slot is free
        CollisionGrid::Cells cells;    // where the grid lists it
    };

    // What hears a slot's Transform move, on its pose's line: a step tells the service through
    // the line the next sync reads, not through a line of the collider's.
    class MoveListener final : public TransformListener {
    public:
        void Listen(Physics& physics, std::uint32_t slot) {
            physics_ = &physics;
            slot_ = slot;
        }
        void OnTransformChanged() override { physics_->Moved(slot_); }

    private:
        Physics* physics_ = nullptr;
        std::uint32_t slot_ = 0;
    };
    // What a read takes of a slot besides its entry, one line, so that a moved collider's read
    // reaches neither the collider nor its entity's other lines: the entity (its layer, its
    // hearing and its transform), and the shape's offsets to the transform's position.
    struct alignas(64) Pose {
        MoveListener listener;
        const Entity* entity = nullptr;
        ShapeOffsets offsets;
    };

    // True when it is to be binned anew (Rebin): its bounds left the grown ones, or its part
    // changed. When its bounds moved within them in a laid-out grid, it does Rebin's part itself.
    bool Read(std::uint32_t slot);
    void ReadLayer(std::uint32_t slot);
    // The query-only colliders moved since their last read wait in unread_ with their layer.
    void LeaveUnread(std::uint32_t slot);
    // Reads the unread ones that pass the filter.
    void ReadUnread(std::uint32_t layerMask, Triggers triggers);
    void MarkReread(std::uint32_t slot);
    void Moved(std::uint32_t slot);
    TriggerContacts::Pair PairOf(std::uint32_t a, std::uint32_t b) const;
    bool Touch(std::uint32_t a, std::uint32_t b) const;
    // Fills pairs_ with the pairs of the colliders marked reread.
    void FindPairsOfReread();
    // Lists it in the grid by its grown bounds, grown again once its bounds leave them.
    void Rebin(std::uint32_t slot);
    void Unbin(std::uint32_t slot);
    // Whether its bounds reach outside the grid, kept in step with the count of those that do.
    void NoteOutside(Entry& e, const Aabb& bounds);
    static void SetCells(Entry& e, const CollisionGrid::Cells& cells);
    // Lists anew the candidates whose grown bounds meet its own.
    void Relink(std::uint32_t slot);
    void Relayout();
    // Whether the grid should be laid out again, the moved ones binned.
    bool NeedsLayout();
    std::vector<Aabb> CountedBounds() const;
    void SyncIfStale();
    // A moved slot with where the read of its entity begins, as it was told: the sync fetches
    // those lines without waiting for the pose's. Its slot may have been taken again since, so
    // the place is only ever fetched, never read.
    struct MovedSlot {
        std::uint32_t slot = 0;
        const void* entityRead = nullptr;
    };
    // Fetches the lines the sync reads of a moved one: its entry, bounds, pose and transform.
    [[gnu::always_inline]] inline void Fetch(const MovedSlot& m) const;
    // Fetches the lines the sync reads of the moved ones a few places after moved_[i].
    [[gnu::always_inline]] inline void FetchAhead(std::size_t i) const;
    // Counted, and of the layers and triggers asked for.
    bool Passes(std::uint32_t slot, std::uint32_t layerMask, Triggers triggers) const;
    static CollisionGrid::Part PartOf(const Entry& e);
    // Over the parts of the cells' lists up to last, those that pass the filter and whose bounds
    // meet the box.
    template <class F>
    void ForEachCandidate(const Aabb& box, CollisionGrid::Part last, std::uint32_t layerMask, Triggers triggers,
                          F&& visit);
    // Each listed slot that passes (a filter on its slot) once.
    template <class P, class F>
    void ForEachListed(const Aabb& box, CollisionGrid::Part last, P&& passes, F&& visit);

    World& world_;
    std::vector<Entry, PageAllocator<Entry>> entries_;  // by slot; slots of destroyed colliders are reused
    std::vector<State> states_;                         // by slot, beside entries_
    std::vector<Listed> listed_;                        // by slot, beside entries_
    // By slot, beside entries_, in pages that never move: the transforms hold their listeners.
    static constexpr std::uint32_t kPosesPerPage = 1024;
    struct PosePage {
        Pose poses[kPosesPerPage];
    };
    Pose& PoseOf(std::uint32_t slot) const { return posePages_[slot / kPosesPerPage]->poses[slot % kPosesPerPage]; }
    std::vector<std::unique_ptr<PosePage>> posePages_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> dirty_;          // slots to read before the next query
    std::vector<MovedSlot> moved_;              // slots whose Transform changed, read at the next sync
    std::vector<std::uint32_t> unread_;         // may hold slots no longer unread
    std::uint32_t unreadLayers_ = 0;            // the layer bits of those unread, or more
    std::vector<TriggerContacts::Pair> pairs_;  // scratch of the trigger pass
    // Colliders read or made triggers or solids since the last trigger pass: only their pairs
    // can have changed (one switched off or gone has ended its contacts at once).
    std::vector<std::uint32_t> rereadSlots_;
    std::vector<std::uint32_t> redone_;  // scratch of the trigger pass: the slots it took
    // Each cell lists the colliders that hear first and the query-only ones last: a quiet
    // collider's pair search walks only the hearers, so the walkers crowding a spot do not visit
    // one another, and no pair search walks the tap targets that go with them.
    CollisionGrid grid_;
    // Of every collider taking part in contacts, those a pair search tests: the grid is walked
    // only as one leaves its grown bounds, not at each step.
    CandidateLists candidates_;
    std::optional<Aabb> expected_;  // the area the grid spans
    TriggerContacts contacts_;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t pairSearches_ = 0;
    std::uint32_t stamp_ = 0;
    std::int64_t syncedFrame_ = -1;
    int liveCount_ = 0;
    int countedCount_ = 0;
    int countedAtLayout_ = 0;
    int outsideCount_ = 0;
};

}  // namespace eng
