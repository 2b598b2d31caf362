#pragma once
// Every house queue that announced itself, and the questions asked across them: whether a worker
// is assigned to any house, and which line gives workers to a house that emptied or was just
// built. The healer wise man's controller (visitors) builds on this list.
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/ref.h"

namespace game {

class House_Queue;
class Object_Resources;
class Worker;

struct House_Queue_Registry {
    static eng::Static<std::vector<eng::Ref<House_Queue>>> houseQueues;

    // Adds the queue unless it is already there.
    static void Register(House_Queue& queue);
    static bool IsAlreadyAssignToHouseQueue(const Worker* w);
    // The registered queue with the most workers waiting outside (at least one); the first wins
    // ties.
    static House_Queue* LongestLine();
    // Part of the longest line moves to house (a house that emptied or was just built).
    static void OldHouseEmpty(Object_Resources* house);
    static void NewHouseBuilt(Object_Resources* house) { OldHouseEmpty(house); }
};

}  // namespace game
