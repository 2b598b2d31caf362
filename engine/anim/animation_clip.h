#pragma once
// An animation clip: keyed values over time for the animated object and its children.
//
// JSON form (times in seconds; every list optional):
//   {"name":"tree_grow", "length":0.5,
//    "frames":["walk_0","walk_1"], "frameRate":8,         // sprite frames of the object itself
//    "tracks":[{"path":"Window",                          // child path, "" or absent: the object
//               "position":[[0, 0,0,0], [0.5, 0,1,0]],    // local position, linear
//               "scale":[[0, 0.8,0.8,1], [0.2, 1,1,1]],   // local scale, linear
//               "alpha":[[0, 0], [0.3, 1]],               // linear
//               "active":[[0, true], [0.4, false]],       // held until the next key
//               "sprite":[[0, "tree_small"]]}]}           // held until the next key
// Without "length" the clip lasts to its last key (frames: count / frameRate).
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace eng {

class Entity;
class AnimationTarget;

template <class T>
struct ClipKey {
    float time = 0;
    T value{};
};

struct ClipTrack {
    std::string path;
    std::vector<ClipKey<Vec3>> position;
    std::vector<ClipKey<Vec3>> scale;
    std::vector<ClipKey<float>> alpha;
    std::vector<ClipKey<bool>> active;
    std::vector<ClipKey<SpritePtr>> sprite;

    float lastKeyTime() const;
    // The keyed position and scale at a time (the track must key them).
    Vec3 PositionAt(float time) const;
    Vec3 ScaleAt(float time) const;
    // Writes the values at a time into the target (only what the track keys); receivers are
    // the target's components that take alpha and sprites.
    void Apply(Entity& target, const std::vector<AnimationTarget*>& receivers, float time) const;
};

using SpriteFinder = std::function<SpritePtr(const std::string&)>;

class AnimationClip;
using ClipPtr = std::shared_ptr<const AnimationClip>;

struct ClipResult {
    ClipPtr clip;
    std::string error;
    bool ok() const { return clip != nullptr; }
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    std::vector<ClipTrack> tracks;  // applied through a ClipBinding (clip_binding.h)

    // Some track switches objects on or off, which reaches code (the rest only sets values).
    bool switches() const;

    // Sprite names are resolved through findSprite; keys of missing sprites are dropped.
    static ClipResult FromJson(const nlohmann::json& j, const SpriteFinder& findSprite);
};

}  // namespace eng
