#pragma once
// The requests' share of the play scene: the request deck, and the worker group template the
// King instantiates when it opens a new group.
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace game {

class Worker_Group;

// Bubbles over units' heads, in world units at the atlas' 100 pixels a unit: where the bubble
// stands over the heads, the centre of its face, and its pictures' place in the drawing order.
inline const eng::Vec3 kBubbleOverHeads{0, 0, 1.2f};
inline const eng::Vec3 kBubbleCentre{0, 0.01f, 0.7f};
inline constexpr float kBubbleTapRadius = 0.7f;
inline constexpr int kBubbleOrder = 40;
// A picture of a bubble: an atlas sprite (none when unknown) in the map's sorting layer.
eng::SpriteRenderer& BubblePicture(eng::Entity& parent, const char* name, const char* sprite, int order);

// A group object with its work record, work holder and accept marker; its bodies go under its
// "Workers" child.
Worker_Group& CreateWorkerGroupObject(eng::World& world, eng::Transform* parent = nullptr);
void BuildRequests(eng::World& world);

}  // namespace game
