#pragma once
// A short burst of fading quads (dust, sparkles, a state change). Only its timing runs headless;
// on desktop it draws a ring of quads that drift outward and fade over its duration. In the world
// the render service sorts it with the sprites; inside the interface the interface layer draws it
// at its element's place through AppendQuads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace eng {

enum class ParticleSpace { World, Interface };

class ParticleEffect : public Component {
public:
    float duration = 1.0f;  // seconds
    bool loop = false;
    bool playOnEnable = false;
    bool unscaledTime = false;  // keeps running while the engine's time scale is 0
    ParticleSpace space = ParticleSpace::World;
    SpritePtr sprite;  // null: plain quads
    Color color = Color::White();
    int quadCount = 6;
    float startSize = 0.25f;  // world units (interface: reference units of the caller)
    float spread = 0.75f;     // distance travelled by the end of the duration, same units
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // From the start. The second form first moves the effect and sets its uniform scale.
    void Play();
    void Play(Vec3 position, float scale = 1.0f);
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Raised when a non-looping run reaches its end.
    Event<> onFinished;

    // Moves the clock (called by the render service in the animation phase).
    void Advance(float dt);
    // The quads of this moment around a screen origin; unitsToPixels converts effect units.
    void AppendQuads(std::vector<DrawCommand>& out, Vec2 origin, float unitsToPixels) const;
    std::uint64_t serial() const { return serial_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class RenderService;
    bool listed_ = false;  // in the render service's list of those playing
    bool playing_ = false;
    float time_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace eng
