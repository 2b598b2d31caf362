/*
 * Links a sprite renderer to the render service and its transform: transform changes and enabling
 * are reported through Moved, and switches on or off wake the routines registered by WakeOnSwitch.
 * The view placement is cached and recomputed on demand.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

SpriteRenderer::~SpriteRenderer() {
    transform().RemoveListener(*this);
}

SpritePlacement SpriteRenderer::placement() const {
    // The sprite and flips are public fields that change without notice, so they are compared
    // here; only transform changes raise the stale flag.
    if (placementStale_ || sprite.get() != placedSprite_ || flipX != placedFlipX_ || flipY != placedFlipY_) {
        placed_ = SpritePlacement::Of(sprite.get(), transform(), flipX, flipY);
        placedSprite_ = sprite.get();
        placedFlipX_ = flipX;
        placedFlipY_ = flipY;
        placementStale_ = false;
    }
    return placed_;
}

float SpriteRenderer::CoverageAt(Vec2 viewPoint) const {
    if (!sprite) return 0.0f;
    return sprite->AlphaAt(placement().UV(viewPoint)) * color.a;
}

void SpriteRenderer::OnCreate() {
    service_ = &world().Service<RenderService>();
    serial_ = service_->Add(*this);
    transform().AddListener(*this);
}

void SpriteRenderer::OnEnable() {
    if (service_) service_->Moved(*this);
    if (wakes_ && service_) service_->WakeSwitchWatchers(*this);
}

void SpriteRenderer::OnDisable() {
    if (wakes_ && service_) service_->WakeSwitchWatchers(*this);
}

void SpriteRenderer::WakeOnSwitch(const RoutineHandle& routine) {
    if (!service_) return;
    wakes_ = true;
    service_->WakeOnSwitch(*this, routine);
}

void SpriteRenderer::OnTransformChanged() {
    placementStale_ = true;
    if (service_) service_->Moved(*this);
}

void SpriteRenderer::OnDestroy() {
    if (auto* s = world().FindService<RenderService>()) {
        if (wakes_) s->ForgetSwitchWatchers(*this);
        s->Remove(*this);
    }
    // The transform listener stays until the destructor, so a change arriving in between finds no
    // service to call.
    service_ = nullptr;
}

}  // namespace eng
