#pragma once
// Unit bodies built in code: a worker's object with its parts (body, orders, movement,
// animation, facing, plate, injury, explorer role), the navigation agent that plans its paths,
// its class sprite in its colour and the plate over its head. Also the action-timer template.
#include <string>

#include "engine/scene/world.h"
#include "game/foundation/shared_types.h"

namespace game {

class Worker;
class Beast;
class Hunter;
struct Beast_Data;

inline constexpr const char* kWorkerTemplate = "Worker";
inline constexpr const char* kHunterTemplate = "Hunter";
inline constexpr const char* kHunterBeastData = "HUNTER";  // the hunters' fighting numbers
inline constexpr const char* kProjectileTemplate = "Beast_Projectile";

// A new worker object under parent, its parts in place, not yet set up (see Worker::Initialize).
Worker& CreateWorkerObject(eng::World& world, eng::Transform* parent = nullptr);
// A worker's object that also fights: its hunter part and the command of its fights.
Hunter& CreateHunterObject(eng::World& world, eng::Transform* parent = nullptr);
// A beast of that kind: its picture, shadow, HP bar, fighting command and projectile; it sets
// itself up on its first frame (a boss when its object is switched on).
Beast& CreateBeastObject(eng::World& world, const Beast_Data* data, eng::Transform* parent = nullptr);
// The class's sprite on the body and the colour code's tint ("" keeps white).
void DressWorker(Worker& worker, Worker_Group_Type type, const std::string& colorCode);
// Registers the worker, hunter, projectile and action-timer templates, and one template per
// beast template of the design database (by its name).
void RegisterUnitTemplates(eng::World& world);

}  // namespace game
