#pragma once
// Draws a sprite at its entity's position (see sprite_placement.h for how it stands on the map).
// The render service sorts it by sorting layer, then order, then its place on the map (see
// render_service.h), and sends OnBecameVisible / OnBecameInvisible to its entity's components
// when it enters or leaves the main camera's view.
#include <cstdint>
#include <string>

#include "engine/anim/animation_target.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_placement.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace eng {

class RenderService;

class SpriteRenderer : public Component, public AnimationTarget, public TransformListener {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}
    ~SpriteRenderer() override;

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // Seen by the main camera at the last visibility pass.
    bool isVisible() const { return visible_; }
    SpritePlacement placement() const;
    // Coverage at a view-plane point: the sprite's alpha there times the colour's alpha.
    float CoverageAt(Vec2 viewPoint) const;
    // Creation order in its world, the last tie-break of sorting.
    std::uint64_t serial() const { return serial_; }
    // The routine is woken (World::WakeRoutine) each time the renderer starts or stops being
    // active and enabled (activeAndEnabledState), so a wait on that asks it only then
    // (Ask::WhenWoken). Till the routine ends or the renderer goes.
    void WakeOnSwitch(const RoutineHandle& routine);

    void SetAnimatedAlpha(float alpha) override { color.a = alpha; }
    void SetAnimatedSprite(SpritePtr s) override { sprite = std::move(s); }

    void OnCreate() override;
    void OnEnable() override;  // placed again: a switched-off renderer is not kept placed
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

private:
    friend class RenderService;
    friend class VisibilityGrid;
    RenderService* service_ = nullptr;
    std::size_t slot_ = 0;  // its place in the service's list
    std::uint64_t cell_ = 0;  // where the visibility grid lists it
    bool binned_ = false;
    bool visQueued_ = false;     // to place again before the next visibility pass
    std::uint32_t visPass_ = 0;  // the pass that last looked at it
    bool visible_ = false;
    bool wakes_ = false;  // some routine is to be woken at its switches
    std::uint64_t serial_ = 0;
    // The sorting layer's index as last found, for that name and that list of layers.
    mutable std::string layerName_;
    mutable int layerIndex_ = 0;
    mutable std::uint32_t layersVersion_ = 0;
    // The placement as last computed, kept while the transform, sprite and flips stay.
    mutable SpritePlacement placed_;
    mutable const Sprite* placedSprite_ = nullptr;
    mutable bool placedFlipX_ = false;
    mutable bool placedFlipY_ = false;
    mutable bool placementStale_ = true;
};

}  // namespace eng
