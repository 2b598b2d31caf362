#pragma once
// Unit bodies built in code: a worker's object with its parts (body, orders, movement,
// animation, facing, plate, injury, explorer role), the navigation agent that plans its paths,
// its class sprite in its colour and the plate over its head. Also the action-timer template.
#include <string>

#include "engine/scene/world.h"
#include "game/foundation/shared_types.h"

namespace game {

class Worker;

inline constexpr const char* kWorkerTemplate = "Worker";

// A new worker object under parent, its parts in place, not yet set up (see Worker::Initialize).
Worker& CreateWorkerObject(eng::World& world, eng::Transform* parent = nullptr);
// The class's sprite on the body and the colour code's tint ("" keeps white).
void DressWorker(Worker& worker, Worker_Group_Type type, const std::string& colorCode);
// Registers the worker and action-timer templates.
void RegisterUnitTemplates(eng::World& world);

}  // namespace game
