#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

// Rays longer than this are cut for the broadphase box only; the hit test uses the full length.
constexpr float kBroadphaseRayLength = 1e6f;

bool ByCreation(const Collider* a, const Collider* b) { return a->serial() < b->serial(); }

}  // namespace

Physics::~Physics() {
    for (Collider* c : slots_)
        if (c) c->physics_ = nullptr;
}

// --- registry ------------------------------------------------------------------------

void Physics::Register(Collider& c) {
    c.physics_ = this;
    c.serial_ = ++nextSerial_;
    c.slot_ = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(&c);
    stamps_.push_back(0);
    bounds_.push_back({});
    ++liveCount_;
}

void Physics::Unregister(Collider& c) {
    contacts_.Forget(c);
    slots_[c.slot_] = nullptr;
    c.counted_ = false;
    c.physics_ = nullptr;
    --liveCount_;
}

void Physics::SetCounted(Collider& c, bool counted) {
    c.counted_ = counted;
    if (counted)
        dirty_.push_back(c.slot_);
    else
        contacts_.EndAll(c);
}

void Physics::Reshaped(Collider& c) {
    if (c.counted_) dirty_.push_back(c.slot_);
}

int Physics::colliderCount() const { return liveCount_; }

// --- reading transforms ------------------------------------------------------------------

void Physics::SyncTransforms() {
    // Compact destroyed slots; creation order is kept, so slot order stays serial order.
    std::erase(slots_, nullptr);
    stamps_.assign(slots_.size(), 0);
    bounds_.assign(slots_.size(), {});
    stamp_ = 0;
    std::vector<std::uint32_t> counted;
    counted.reserve(slots_.size());
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Collider& c = *slots_[i];
        c.slot_ = i;
        if (!c.counted_) continue;
        c.shape_ = c.ComputeWorldShape();
        bounds_[i] = c.shape_.Bounds();
        counted.push_back(i);
    }
    grid_.Build(bounds_, counted);
    loose_.clear();
    dirty_.clear();
    syncedFrame_ = world_.time().frameCount;
}

void Physics::RefreshDirty() {
    if (dirty_.empty()) return;
    std::sort(dirty_.begin(), dirty_.end());
    dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
    for (std::uint32_t s : dirty_) {
        Collider* c = slots_[s];
        if (!c || !c->counted_) continue;
        c->shape_ = c->ComputeWorldShape();
        bounds_[s] = c->shape_.Bounds();
        loose_.push_back(s);
    }
    dirty_.clear();
    std::sort(loose_.begin(), loose_.end());
    loose_.erase(std::unique(loose_.begin(), loose_.end()), loose_.end());
}

void Physics::SyncIfStale() {
    if (syncedFrame_ != world_.time().frameCount) SyncTransforms();
    RefreshDirty();
}

template <class F>
void Physics::ForEachCandidate(const Aabb& box, F&& visit) {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    auto consider = [&](std::uint32_t s) {
        if (stamps_[s] == stamp_) return;
        stamps_[s] = stamp_;
        Collider* c = slots_[s];
        if (c && c->counted_ && bounds_[s].Overlaps(box)) visit(*c);
    };
    grid_.Query(box, consider);
    for (std::uint32_t s : loose_) consider(s);
}

bool Physics::Passes(const Collider& c, std::uint32_t layerMask, Triggers triggers) const {
    if (triggers == Triggers::Ignore && c.isTrigger()) return false;
    if (layerMask == kAllLayers) return true;
    int layer = c.entity().layer();
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

// --- queries -------------------------------------------------------------------------------

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            Triggers triggers) {
    std::vector<RaycastHit> hits;
    Ray r{ray.origin, ray.direction.Normalized()};
    if (!(maxDistance >= 0) || r.direction.SqrLength() == 0) return hits;
    SyncIfStale();
    Vec3 end = r.GetPoint(std::min(maxDistance, kBroadphaseRayLength));
    Aabb box{{std::min(r.origin.x, end.x), std::min(r.origin.y, end.y), std::min(r.origin.z, end.z)},
             {std::max(r.origin.x, end.x), std::max(r.origin.y, end.y), std::max(r.origin.z, end.z)}};
    ForEachCandidate(box, [&](Collider& c) {
        if (!Passes(c, layerMask, triggers)) return;
        if (auto t = c.shape_.Raycast(r, maxDistance)) hits.push_back({&c, r.GetPoint(*t), *t});
    });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return ByCreation(a.collider, b.collider); });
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
    ForEachCandidate(shape.Bounds(), [&](Collider& c) {
        if (Passes(c, layerMask, triggers) && shape.Overlaps(c.shape_)) out.push_back(&c);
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

void Physics::OnPhysics(World&) {
    SyncTransforms();
    std::vector<TriggerContacts::Pair> pairs;
    for (Collider* self : slots_) {
        if (!self->counted_ || !self->isTrigger()) continue;
        ForEachCandidate(bounds_[self->slot_], [&](Collider& other) {
            if (&other == self || &other.entity() == &self->entity()) return;
            // Two triggers are found from both sides; keep the pair once.
            if (other.isTrigger() && other.serial() < self->serial()) return;
            if (self->shape_.Overlaps(other.shape_)) pairs.push_back(TriggerContacts::MakePair(*self, other));
        });
    }
    contacts_.Update(std::move(pairs));
}

}  // namespace eng
