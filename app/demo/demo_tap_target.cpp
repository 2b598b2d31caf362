/*
 * Turns releases on the tap surface into counted taps, each with a reaction and an event. React()
 * can also be called directly, as the Cheer button does, and then nothing is counted or raised.
 */
#include "app/demo/demo_tap_target.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_surface.h"

namespace demo {

void DemoTapTarget::OnStart() {
    if (surface) Listen(surface->onRelease, [this](const eng::PointerData& p) { OnRelease(p); });
}

void DemoTapTarget::OnRelease(const eng::PointerData& p) {
    if (p.pointerId != 0 || !isActiveAndEnabled()) return;
    if (eng::Vec2::Distance(p.position, p.pressPosition) > kTapSlop) return;
    // Both ends must hit: a press that slides off the sprite is no tap, even within the slop.
    if (!HitAt(p.pressPosition) || !HitAt(p.position)) return;
    ++taps_;
    React();
    onTapped.Invoke(taps_);
}

void DemoTapTarget::React() {
    // A second hop begun in mid-air would take the raised position for the ground and leave the
    // sprite there. The puff and sound play again regardless.
    if (!hopping_) StartRoutine(Hop());
    if (auto* puff = entity().GetComponentInChildren<eng::ParticleEffect>()) puff->Play(transform().position());
    if (auto* sound = entity().GetComponent<eng::AudioSource>()) sound->Play();
}

bool DemoTapTarget::HitAt(eng::Vec2 screen) const {
    const eng::Camera* cam = eng::Camera::Main();
    if (!cam) return false;
    // Looks through all hits, so something nearer the camera does not block the tap.
    for (const eng::RaycastHit& hit : world().Service<eng::Physics>().RaycastAllFromScreen(*cam, screen, cam->farClip))
        if (&hit.collider->entity() == &entity()) return true;
    return false;
}

eng::Routine DemoTapTarget::Hop() {
    hopping_ = true;
    const eng::Vec3 ground = transform().localPosition();
    for (float t = 0; t < kHopSeconds; t += eng::Time::Get().deltaTime) {
        float up = std::sin(t / kHopSeconds * eng::kPi) * 0.4f;
        transform().SetLocalPosition({ground.x, up, ground.z});
        co_await eng::NextFrame{};
    }
    // Frames seldom end exactly at the end of the arc, so the start position is put back.
    transform().SetLocalPosition(ground);
    hopping_ = false;
}

}  // namespace demo
