/*
 * Keeps world placement as a cache over the local values. Setters store a local value and go
 * through Stale, which marks this transform, tells listeners and passes the mark down; the next
 * read refreshes the parents first, then this one. World setters convert into the parent's space
 * and store the result the same way.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/entity.h"

namespace eng {

namespace {

bool IsUnturned(const Quat& r, Vec3 s) {
    return r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && s.x == 1 && s.y == 1 && s.z == 1;
}

}  // namespace

void Transform::Refresh() const {
    if (parent_) {
        // Tells the parent's next Stale that a child is fresh again and must be marked.
        parent_->childRead_ = true;
        const WorldValues& p = parent_->Cached();
        world_.position = parent_->unturned_ && Unsigned0AndFinite(localPosition_)
                              ? p.position + localPosition_
                              : p.position + p.rotation * Vec3::Scale(p.scale, localPosition_);
        if (!movedOnly_) {
            world_.rotation = p.rotation * localRotation_;
            world_.scale = Vec3::Scale(p.scale, localScale_);
        }
    } else if (movedOnly_) {
        world_.position = localPosition_;
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    if (!movedOnly_) {
        unturned_ = IsUnturned(world_.rotation, world_.scale);
        ++world_.turns;
    }
    stale_ = false;
    movedOnly_ = false;
}

void Transform::Changed() { Stale(false); }

void Transform::Stale(bool movedOnly) {
    // Stale already: so is all below (a read refreshes the parents first), and every listener
    // here and below was told since its last read and keeps the news. Only what must be redone
    // can grow.
    if (stale_) {
        // A move followed by a turn needs the full rework, and a later move cannot take that back.
        movedOnly_ = movedOnly_ && movedOnly;
        return;
    }
    // Set before listeners are told, so that one reading inside its callback gets the new values.
    stale_ = true;
    movedOnly_ = movedOnly;
    NotifyListeners();
    // A moving unit's parts are mostly read by no one between its steps: skip them unread.
    if (!childRead_) return;
    // Cleared before the walk: a child's listener may read during it and set the flag again, which
    // must survive for the next change.
    childRead_ = false;
    for (Transform* c : children_) c->Changed();
}

void Transform::NotifyListeners() const {
    for (TransformListener* l : listeners_) l->OnTransformChanged();
}

void Transform::AddListener(TransformListener& l) {
    // While stale, a transform tells no one of further changes, so without this read the new
    // listener could miss the next one.
    MarkRead();
    listeners_.PushBack(&l);
}

void Transform::RemoveListener(TransformListener& l) {
    listeners_.EraseAll(&l);
}

void Transform::SetPosition(Vec3 world) {
    Place(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 Transform::MoveUnderTurned(Vec3 world) {
    SetPosition(world);
    return position();
}

void Transform::SetRotation(Quat world) {
    Assign(localRotation_, parent_ ? parent_->rotation().Inverse() * world : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order. With no rotation, position 10 and scale 2, local 3 maps
// to 16; back again, 16 gives 6, then 3. An axis of scale 0 yields 0 instead of a division by
// zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const WorldValues& w = Cached();
    const Vec3 d = world - w.position;
    if (unturned_ && Unsigned0AndFinite(d)) return d;
    Vec3 s = w.scale;
    Vec3 v = w.rotation.Inverse() * d;
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

// Leaves the cached world values alone, so the caller must mark them stale, as SetParent does
// through Changed.
void Transform::DetachFromParent() {
    if (!parent_) return;
    // A child is listed once: stop at it (a zone's markers, going one by one, are near the front).
    parent_->children_.EraseFirst(this);
    parent_->entity_->Reshaped();
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.PushBack(this);
        parent_->entity_->Reshaped();
    }
    // Needed even though no local value has changed yet: the setters below skip bitwise equal
    // values, and the cache still holds the placement under the old parent.
    Changed();
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        Assign(localScale_, Vec3{div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    entity_->OnHierarchyChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Descends one name at a time, taking the first child that matches and never going back to try a
// namesake. An empty path gives null, and "a/" gives the same as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->entity().name() == name) { next = c; break; }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    PtrList<Transform>& s = parent_->children_;
    s.EraseFirst(this);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.Insert(static_cast<std::size_t>(index), this);
    parent_->entity_->Reshaped();
}

void Transform::SetAsLastSibling() {
    // One past the last place, which SetSiblingIndex clamps after the removal.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace eng
