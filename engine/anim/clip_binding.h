#pragma once
// The objects a clip's tracks drive under one animated object, and the components there that
// take alpha and sprites: found by path and type once, and kept while nothing on the way
// changes (the children on the path, their names, the target's components), so a frame's
// pose costs no name or type search.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace eng {

class AnimationTarget;
class Transform;

// A pose that is the same at any time, of one object at most: what its binding writes each frame,
// kept where its animator reads it.
struct HeldPose {
    Transform* target = nullptr;  // null: nothing to write
    Vec3 position;
    Vec3 scale;
    bool hasPosition = false;
    bool hasScale = false;
    void Write() const;
};

class ClipBinding {
public:
    // Applies every track of the clip at a time in 0..length to the objects under root.
    void Apply(const AnimationClip& clip, Entity& root, float time);
    // AnimationClip::switches(), kept from the binding while it is bound to that clip.
    bool switches(const AnimationClip& clip) const { return clip_ == &clip ? switches_ : clip.switches(); }
    // As last applied at a time: when every track it drives keys only position and scale, each
    // once or at a time that stands still (a clip played to its end), and they drive one object
    // at most, that pose into out, which holds while Entity::shapeChanges() stays heldAt().
    bool Held(const AnimationClip& clip, float time, bool still, HeldPose& out) const;
    std::uint64_t heldAt() const { return heldAt_; }

private:
    struct Track {
        Entity* target = nullptr;  // null: the path leads nowhere
        std::vector<AnimationTarget*> receivers;
        // The objects on the path, root first, with the shape each had when bound: the first
        // unchanged one vouches for the next, so none is read after it is gone.
        std::vector<std::pair<Entity*, std::uint32_t>> path;
        bool placesOnly = false;  // it keys position or scale, nothing else
        // A track that keys only position and scale, each once: its pose is those two values at
        // any time, so no key is searched for it.
        bool steady = false;
        const Vec3* position = nullptr;  // null: not keyed
        const Vec3* scale = nullptr;
    };
    static HeldPose PoseOf(const Track& t, const ClipTrack& keys, float time);
    bool Holds(const AnimationClip& clip, const Entity& root);
    void Bind(const AnimationClip& clip, Entity& root);

    const AnimationClip* clip_ = nullptr;
    const Entity* root_ = nullptr;
    // Entity::shapeChanges() when every track last held: till it moves, no path is read.
    std::uint64_t heldAt_ = 0;
    bool switches_ = false;
    std::vector<Track> tracks_;
};

}  // namespace eng
