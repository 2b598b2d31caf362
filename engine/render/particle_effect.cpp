/*
 * Keeps the clock of a burst of quads and turns its value into draw commands. Play resets the
 * clock and reports to the render service, whose animation pass then calls Advance while the
 * effect is active. AppendQuads only reads the clock and the fields, so drawing never moves the
 * effect on.
 */
#include "engine/render/particle_effect.h"

#include <cmath>

#include "engine/render/render_service.h"
#include "engine/scene/world.h"

namespace eng {

void ParticleEffect::Play() {
    playing_ = true;
    time_ = 0;
    world().Service<RenderService>().Started(*this);
}

void ParticleEffect::Play(Vec3 position, float scale) {
    transform().SetPosition(position);
    transform().SetLocalScale(scale);
    Play();
}

void ParticleEffect::Stop() {
    playing_ = false;
    time_ = 0;
}

void ParticleEffect::Advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    if (time_ < duration) return;
    if (loop && duration > 0) {
        // The overshoot is kept, so a loop does not drift on slow frames: with a duration of 1, a
        // clock at 2.3 goes on from 0.3. A loop of zero duration never gets here and ends like a
        // single run.
        time_ = std::fmod(time_, duration);
        return;
    }
    // Stopped before the event is raised, so a handler may call Play and the new run stands.
    Stop();
    onFinished.Invoke();
}

void ParticleEffect::AppendQuads(std::vector<DrawCommand>& out, Vec2 origin, float unitsToPixels) const {
    if (!playing_ || quadCount <= 0) return;
    const float t = duration > 0 ? Clamp01(time_ / duration) : 1.0f;
    const float scale = std::fabs(transform().lossyScale().x);
    const float size = startSize * scale * unitsToPixels;
    const float reach = spread * scale * unitsToPixels * t;
    for (int i = 0; i < quadCount; ++i) {
        float angle = 2 * kPi * i / quadCount;
        DrawCommand c;
        c.kind = sprite ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Rect;
        if (sprite) {
            c.texture = sprite->texture;
            c.source = sprite->rect;
        }
        Vec2 centre = origin + Vec2(std::cos(angle), std::sin(angle)) * reach;
        c.dest = {centre.x - size / 2, centre.y - size / 2, size, size};
        c.color = color;
        c.color.a *= 1.0f - t;
        out.push_back(std::move(c));
    }
}

void ParticleEffect::OnCreate() { serial_ = world().Service<RenderService>().Add(*this); }

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::OnDestroy() {
    if (auto* s = world().FindService<RenderService>()) s->Remove(*this);
}

}  // namespace eng
