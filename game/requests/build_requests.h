#pragma once
// The requests' share of the play scene: the request deck, and the worker group template the
// King instantiates when it opens a new group.
#include "engine/scene/world.h"

namespace game {

class Worker_Group;

inline constexpr const char* kWorkerGroupTemplate = "Worker Group";

// A group object with its work record, work holder and accept marker; its bodies go under its
// "Workers" child.
Worker_Group& CreateWorkerGroupObject(eng::World& world, eng::Transform* parent = nullptr);
void BuildRequests(eng::World& world);

}  // namespace game
