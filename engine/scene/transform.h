#pragma once
// Position, rotation and scale of an Entity, relative to its parent, with ordered children.
// World values are computed through the parent chain (scale is treated per axis, no shear) and
// kept until a change of this transform or of a parent marks them stale, so a query of a still
// object costs a flag test, whatever its depth. A walker's step changes only its local position:
// its world rotation and scale are then kept, and under a parent neither turned nor scaled the
// world position is the parent's plus the local one (the same floats the general sum gives).
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ptr_list.h"

namespace eng {

class Entity;

// Told when the world placement of a transform changes: its own local values, a parent's, or
// its place in the hierarchy. Services keep what changed and touch only that. Told once until
// the transform's world values are read again: a listener keeps the news till it reads them, and
// one that drops it unread but needs the next change calls Transform::MarkRead.
class TransformListener {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

class Transform {
public:
    explicit Transform(Entity& owner) : entity_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Entity& entity() const { return *entity_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { Place(p); }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { Assign(localRotation_, q); }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { Assign(localRotation_, Quat::Euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { Assign(localScale_, s); }
    void SetLocalScale(float uniform) { Assign(localScale_, Vec3{uniform, uniform, uniform}); }

    Vec3 position() const { return Cached().position; }
    void SetPosition(Vec3 world);
    // SetPosition, then position(): the same floats, with the parent's values taken once (a
    // walker's step reads back at once where it landed). Inline, as it sits in every step.
    Vec3 MoveTo(Vec3 world) {
        const WorldValues* p = parent_ ? &parent_->Cached() : nullptr;
        const Vec3 local = p ? world - p->position : world;
        // Under an unturned parent the inverse is the difference itself, and the read back its sum.
        if (p && !(parent_->unturned_ && Unsigned0AndFinite(local))) return MoveUnderTurned(world);
        Place(local);
        // What Refresh makes of a move alone under a still parent, without its tests.
        if (stale_ && movedOnly_ && !(parent_ && parent_->stale_)) {
            if (parent_) parent_->childRead_ = true;
            world_.position = p ? p->position + local : local;
            stale_ = false;
            movedOnly_ = false;
            return world_.position;
        }
        return position();
    }
    Quat rotation() const { return Cached().rotation; }
    // Changes whenever the world rotation and scale are worked out anew: while it holds, both
    // are as they were, bit for bit.
    std::uint32_t turns() const { return Cached().turns; }
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const { return Cached().scale; }
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // keepWorld: the world position, rotation and scale stay as they were.
    void SetParent(Transform* newParent, bool keepWorld = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    std::span<Transform* const> children() const { return children_.span(); }
    // Direct child by name, or a path of names split by '/'.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A listener stays until removed; remove it before it dies. The next change reaches it.
    void AddListener(TransformListener& l);
    void RemoveListener(TransformListener& l);
    // Counts as a read of the world values: the next change is told again.
    void MarkRead() const { Cached(); }
    // Tells this transform's own listeners (not its children's) that something they read changed.
    void NotifyListeners() const;
    // The first one told of a change, or null: a pass over walkers fetches it ahead of their steps.
    const TransformListener* firstListener() const { return listeners_.empty() ? nullptr : listeners_[0]; }

private:
    friend class Entity;
    friend class World;
    struct WorldValues {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One();
        std::uint32_t turns = 0;
    };
    const WorldValues& Cached() const {
        if (stale_) Refresh();
        return world_;
    }
    void Refresh() const;
    void Changed();  // this one and everything below it are stale (and told so)
    void Moved() { Stale(true); }  // the same, for a change of the local position alone
    void Stale(bool movedOnly);
    void Place(Vec3 local) {
        // Bitwise, as Assign.
        if (std::memcmp(&localPosition_, &local, sizeof(Vec3)) == 0) return;
        localPosition_ = local;
        Moved();
    }
    Vec3 MoveUnderTurned(Vec3 world);
    // Turning by an unturned rotation, scaling by one and dividing by one give such a value back
    // bit for bit; a -0 may come back +0, and an infinity as NaN. By the bits: a call of this
    // sits in each step of every walker.
    static bool Unsigned0AndFinite(Vec3 v) {
        auto plain = [](float f) {
            const auto bits = std::bit_cast<std::uint32_t>(f);
            return (bits & 0x7f800000u) != 0x7f800000u && bits != 0x80000000u;
        };
        return plain(v.x) && plain(v.y) && plain(v.z);
    }
    template <class T>
    void Assign(T& field, const T& value) {
        // Bitwise: a sign of zero still counts as a change.
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Changed();
    }
    void DetachFromParent();

    // What a walker's step reads and writes comes first, so that it touches few cache lines.
    Transform* parent_ = nullptr;
    PtrList<TransformListener> listeners_;
    mutable bool stale_ = true;
    // Stale for a change of localPosition_ alone: the world rotation and scale still hold.
    mutable bool movedOnly_ = false;
    // Whether a child's world values were read since the last change walked the children: while
    // none was, every child is stale and a change need not touch them.
    mutable bool childRead_ = false;
    // The world rotation (0, 0, 0, 1) and scale (1, 1, 1): a point goes through as a sum only.
    // Beside the flags, where it fills their padding.
    mutable bool unturned_ = true;
    Vec3 localPosition_;
    mutable WorldValues world_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    PtrList<Transform> children_;
    Entity* entity_;
};

}  // namespace eng
