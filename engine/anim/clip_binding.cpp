#include "engine/anim/clip_binding.h"

#include <string_view>

#include "engine/anim/animation_target.h"
#include "engine/scene/entity.h"

namespace eng {

namespace {
// The first child of that name, as Transform::Find goes.
Entity* Child(const Entity& parent, std::string_view name) {
    for (Transform* c : parent.transform().children())
        if (c->entity().name() == name) return &c->entity();
    return nullptr;
}

// The value of a property keyed once, which holds at every time; null for none or several.
const Vec3* OneValue(const std::vector<ClipKey<Vec3>>& keys) { return keys.size() == 1 ? &keys.front().value : nullptr; }
}  // namespace

bool ClipBinding::Holds(const AnimationClip& clip, const Entity& root) {
    if (clip_ != &clip || root_ != &root) return false;
    if (heldAt_ == Entity::shapeChanges()) return true;
    for (const Track& t : tracks_)
        for (const auto& [e, shape] : t.path)
            if (e->shapeVersion() != shape) return false;
    heldAt_ = Entity::shapeChanges();
    return true;
}

void ClipBinding::Bind(const AnimationClip& clip, Entity& root) {
    clip_ = &clip;
    root_ = &root;
    switches_ = clip.switches();
    tracks_.assign(clip.tracks.size(), {});
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipTrack& ct = clip.tracks[i];
        Track& t = tracks_[i];
        Entity* at = &root;
        std::string_view path = ct.path;
        t.path.push_back({at, at->shapeVersion()});
        while (!path.empty() && at) {
            const auto slash = path.find('/');
            at = Child(*at, path.substr(0, slash));
            if (at) t.path.push_back({at, at->shapeVersion()});
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        t.target = at;
        t.position = OneValue(ct.position);
        t.scale = OneValue(ct.scale);
        t.placesOnly = ct.alpha.empty() && ct.sprite.empty() && ct.active.empty();
        t.steady = t.placesOnly && (t.position || ct.position.empty()) && (t.scale || ct.scale.empty());
        if (!at || (ct.alpha.empty() && ct.sprite.empty())) continue;
        for (Component* c : at->GetComponents<Component>())
            if (auto* receiver = dynamic_cast<AnimationTarget*>(c)) t.receivers.push_back(receiver);
    }
    heldAt_ = Entity::shapeChanges();
}

void HeldPose::Write() const {
    if (hasPosition) target->SetLocalPosition(position);
    if (hasScale) target->SetLocalScale(scale);
}

// A steady track's values are kept in the binding, so none is searched for.
HeldPose ClipBinding::PoseOf(const Track& t, const ClipTrack& keys, float time) {
    HeldPose pose;
    pose.target = &t.target->transform();
    pose.hasPosition = !keys.position.empty();
    pose.hasScale = !keys.scale.empty();
    if (pose.hasPosition) pose.position = t.position ? *t.position : keys.PositionAt(time);
    if (pose.hasScale) pose.scale = t.scale ? *t.scale : keys.ScaleAt(time);
    return pose;
}

bool ClipBinding::Held(const AnimationClip& clip, float time, bool still, HeldPose& out) const {
    std::size_t one = tracks_.size();
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const Track& t = tracks_[i];
        if (!t.target) continue;
        if (!(t.steady || (still && t.placesOnly)) || one < tracks_.size()) return false;
        one = i;
    }
    out = one < tracks_.size() ? PoseOf(tracks_[one], clip.tracks[one], time) : HeldPose{};
    return true;
}

void ClipBinding::Apply(const AnimationClip& clip, Entity& root, float time) {
    if (clip_ != &clip || root_ != &root) Bind(clip, root);
    // A track that switches an object may change the objects the next drives, so then each is
    // checked before it runs; values alone reach no code, so one check holds for them all. A
    // track that still holds binds as it was bound, so all may be bound again at once.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if ((i == 0 || switches_) && !Holds(clip, root)) Bind(clip, root);
        const Track& t = tracks_[i];
        if (!t.target) continue;
        if (!t.steady) {
            clip.tracks[i].Apply(*t.target, t.receivers, time);
            continue;
        }
        PoseOf(t, clip.tracks[i], time).Write();
    }
}

}  // namespace eng
