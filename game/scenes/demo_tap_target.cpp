/*
 * Pairs pointer events into taps. OnPointer stores where a press landed, and the release that
 * follows must pass the distance check and HitAt before the tap is counted, shown, sounded and
 * announced through onTapped. pressed_ links the two events and hopping_ limits Hop to one running
 * routine.
 */
#include "game/scenes/demo_tap_target.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

void DemoTapTarget::OnCreate() {
    Listen(world().Service<eng::Input>().onPointer, [this](const eng::PointerEvent& e) { OnPointer(e); });
}

void DemoTapTarget::OnPointer(const eng::PointerEvent& e) {
    if (e.id != 0 || !isActiveAndEnabled()) return;
    if (e.type == eng::PointerEvent::Type::Press) {
        pressed_ = HitAt(e.position);
        pressedAt_ = e.position;
    } else if (e.type == eng::PointerEvent::Type::Release && pressed_) {
        pressed_ = false;
        // pressed_ is already cleared, so a refused release cannot count later. Exactly 24 pixels
        // still passes.
        if (eng::Vec2::Distance(e.position, pressedAt_) > kTapSlop || !HitAt(e.position)) return;
        ++taps_;
        // A tap in mid-hop still counts, but a second Hop would take the raised position for its
        // ground.
        if (!hopping_) StartRoutine(Hop());
        if (auto* puff = entity().GetComponentInChildren<eng::ParticleEffect>()) puff->Play(transform().position());
        if (auto* sound = entity().GetComponent<eng::AudioSource>()) sound->Play();
        onTapped.Invoke(taps_);
    }
}

bool DemoTapTarget::HitAt(eng::Vec2 screen) const {
    const eng::Camera* cam = eng::Camera::Main();
    if (!cam) return false;
    for (const eng::RaycastHit& hit : world().Service<eng::Physics>().RaycastAllFromScreen(*cam, screen, cam->farClip))
        if (&hit.collider->entity() == &entity()) return true;
    return false;
}

eng::Routine DemoTapTarget::Hop() {
    hopping_ = true;
    const eng::Vec3 ground = transform().localPosition();
    for (float t = 0; t < kHopSeconds; t += eng::Time::Get().deltaTime) {
        // Half a sine wave: the peak of 0.4 comes at 0.175 s.
        float up = std::sin(t / kHopSeconds * eng::kPi) * 0.4f;
        transform().SetLocalPosition({ground.x, up, ground.z});
        co_await eng::NextFrame{};
    }
    // The last frame of the loop rarely lands on zero height, so the start position is restored
    // exactly.
    transform().SetLocalPosition(ground);
    hopping_ = false;
}

}  // namespace game
