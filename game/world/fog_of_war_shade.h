#pragma once
// The fog's shade over the map: a dark picture drawn above the ground and the nodes, with a clear
// disc stamped where each revealer has cleared the fog. Reveals only add up, as the fog record
// only grows, so a stamp touches only the pixels of its disc.
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Fog_Of_War_Shade : public eng::Component {
public:
    static eng::Static<eng::Ref<Fog_Of_War_Shade>> Instance;  // set when created

    static constexpr float kPixelsPerUnit = 2;
    static constexpr float kEdge = 1.0f;  // the disc's soft rim, in units
    eng::Color fogColor{0.08f, 0.1f, 0.16f, 0.85f};

    void OnCreate() override { Instance = eng::Ref<Fog_Of_War_Shade>(this); }
    // A square shade of the given half width around the origin, drawn by a renderer on this
    // entity in the sorting layer given.
    void Setup(float halfWidth, const std::string& sortingLayer);
    void Reveal(eng::Vec3 centre, float radius);
    // The shade's opacity at a map point, 0 clear .. fogColor.a hidden.
    float AlphaAt(eng::Vec3 p) const;

private:
    eng::TexturePtr texture_;
    float halfWidth_ = 0;
};

}  // namespace game
