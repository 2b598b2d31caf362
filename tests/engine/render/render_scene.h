#pragma once
// Small scene pieces for the render tests: a main camera and plain square sprites.
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace render_test {

// 540 x 960 virtual screen, orthographic size 5: 96 pixels per unit, centred on x = z = 0. The
// world draws its frames, as the tests read them.
inline eng::Camera& MainCamera(eng::World& w, eng::Vec3 at = {0, 20, 0}) {
    w.Service<eng::DrawList>();
    eng::Entity& e = w.CreateEntity("camera");
    e.SetTag(eng::Camera::kMainTag);
    e.transform().SetPosition(at);
    return e.AddComponent<eng::Camera>();
}

// A sprite without an image covers its whole rect; size in world units.
inline eng::SpritePtr Square(float size, eng::Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<eng::Sprite>();
    s->rect = {0, 0, size * 100, size * 100};
    s->pivot = pivot;
    return s;
}

inline eng::SpriteRenderer& Place(eng::World& w, const std::string& name, eng::Vec3 at, eng::SpritePtr sprite,
                                  eng::Transform* parent = nullptr) {
    eng::Entity& e = w.CreateEntity(name, parent);
    e.transform().SetPosition(at);
    return e.AddComponent<eng::SpriteRenderer>(std::move(sprite));
}

}  // namespace render_test
