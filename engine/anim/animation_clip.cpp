/*
 * Turns JSON into an immutable-by-handle clip of per-object tracks, and samples those tracks at a
 * given time onto an entity. Parsing sorts each key list by time, which the binary searches used
 * in sampling depend on. A parse failure comes back as a null clip with an error text, while a
 * sprite that can't be found costs only its key.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_target.h"
#include "engine/scene/entity.h"

namespace eng {

namespace {

using nlohmann::json;

// The last key at or before t (the first key before it starts).
template <class T>
const T& Held(const std::vector<ClipKey<T>>& keys, float t) {
    // upper_bound finds the first key strictly after t, so a key takes effect exactly at its own
    // time, and of several keys at one time the last wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey<T>& k) { return v < k.time; });
    return it == keys.begin() ? keys.front().value : std::prev(it)->value;
}

// Needs at least one key. Outside the keyed range the nearest end value is held, with no
// extrapolation.
template <class T>
T Linear(const std::vector<ClipKey<T>>& keys, float t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey<T>& k) { return v < k.time; });
    if (it == keys.begin()) return keys.front().value;
    if (it == keys.end()) return keys.back().value;
    const ClipKey<T>& a = *std::prev(it);
    const ClipKey<T>& b = *it;
    // Keys at 0 and 0.5 sampled at 0.2 give f = 0.4, so values 0 and 10 blend to 4.
    float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
    return a.value + (b.value - a.value) * f;
}

template <class T>
float LastTime(const std::vector<ClipKey<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// An absent field gives an empty list, meaning the track leaves that property alone. A malformed
// key throws, and FromJson then rejects the whole clip.
template <class T, class Read>
std::vector<ClipKey<T>> ReadKeys(const json& track, const char* field, Read read) {
    std::vector<ClipKey<T>> keys;
    if (!track.contains(field)) return keys;
    for (const json& k : track.at(field)) keys.push_back({k.at(0).get<float>(), read(k)});
    // Stable, so keys sharing a time stay in file order and can form an instant jump.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

Vec3 ReadVec3(const json& k) { return {k.at(1).get<float>(), k.at(2).get<float>(), k.at(3).get<float>()}; }

}  // namespace

float ClipTrack::lastKeyTime() const {
    return std::max({LastTime(position), LastTime(scale), LastTime(alpha), LastTime(active), LastTime(sprite)});
}

Vec3 ClipTrack::PositionAt(float time) const { return Linear(position, time); }
Vec3 ClipTrack::ScaleAt(float time) const { return Linear(scale, time); }

void ClipTrack::Apply(Entity& target, const std::vector<AnimationTarget*>& receivers, float t) const {
    if (!position.empty()) target.transform().SetLocalPosition(PositionAt(t));
    if (!scale.empty()) target.transform().SetLocalScale(ScaleAt(t));
    if (!alpha.empty() || !sprite.empty()) {
        for (AnimationTarget* receiver : receivers) {
            if (!alpha.empty()) receiver->SetAnimatedAlpha(Linear(alpha, t));
            if (!sprite.empty()) receiver->SetAnimatedSprite(Held(sprite, t));
        }
    }
    // Switched last, so code that reacts to it finds the other values of this time already
    // written.
    if (!active.empty()) target.SetActive(Held(active, t));
}

bool AnimationClip::switches() const {
    return std::any_of(tracks.begin(), tracks.end(), [](const ClipTrack& t) { return !t.active.empty(); });
}

ClipResult AnimationClip::FromJson(const json& j, const SpriteFinder& findSprite) {
    auto clip = std::make_shared<AnimationClip>();
    // Without a finder every name resolves to null, and those keys are dropped below.
    auto sprite = [&](const std::string& name) { return findSprite ? findSprite(name) : nullptr; };
    try {
        clip->name = j.at("name").get<std::string>();
        if (j.contains("frames")) {
            float fps = j.value("frameRate", 12.0f);
            if (fps <= 0) return {nullptr, "clip \"" + clip->name + "\": frameRate must be above 0"};
            ClipTrack frames;
            const json& names = j.at("frames");
            for (std::size_t i = 0; i < names.size(); ++i)
                frames.sprite.push_back({i / fps, sprite(names[i].get<std::string>())});
            // The last frame gets its full share: two frames at 8 per second start at 0 and 0.125,
            // and the clip lasts 0.25.
            clip->length = names.size() / fps;
            clip->tracks.push_back(std::move(frames));
        }
        for (const json& t : j.value("tracks", json::array())) {
            ClipTrack track;
            track.path = t.value("path", std::string());
            track.position = ReadKeys<Vec3>(t, "position", ReadVec3);
            track.scale = ReadKeys<Vec3>(t, "scale", ReadVec3);
            track.alpha = ReadKeys<float>(t, "alpha", [](const json& k) { return k.at(1).get<float>(); });
            track.active = ReadKeys<bool>(t, "active", [](const json& k) { return k.at(1).get<bool>(); });
            track.sprite = ReadKeys<SpritePtr>(t, "sprite", [&](const json& k) { return sprite(k.at(1).get<std::string>()); });
            clip->length = std::max(clip->length, track.lastKeyTime());
            clip->tracks.push_back(std::move(track));
        }
        // An explicit length wins even when shorter than the last key. Otherwise keys of missing
        // sprites still count, as they are dropped only afterwards.
        clip->length = j.value("length", clip->length);
    } catch (const json::exception& e) {
        return {nullptr, "clip \"" + clip->name + "\" is malformed: " + e.what()};
    }
    // A missing sprite (the finder reports it) drops its key, so the frame before it stays.
    for (ClipTrack& t : clip->tracks) std::erase_if(t.sprite, [](const ClipKey<SpritePtr>& k) { return !k.value; });
    if (clip->length < 0) return {nullptr, "clip \"" + clip->name + "\" has a negative length"};
    return {clip, {}};
}

}  // namespace eng
