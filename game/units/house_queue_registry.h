#pragma once
// Every house queue that announced itself, and the questions asked across them: whether a worker
// is assigned to any house, and which line gives workers to a house that emptied or was just
// built. The healer wise man's controller (visitors) builds on this list. A service of the
// world: a new world starts with none.
#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_service.h"

namespace eng {
class World;
}

namespace game {

class House_Queue;
class Object_Resources;
class Worker;

class House_Queue_Registry : public eng::WorldService {
public:
    explicit House_Queue_Registry(eng::World&) {}
    ~House_Queue_Registry() override;
    static House_Queue_Registry& Of(eng::World& world);

    std::vector<eng::Ref<House_Queue>> houseQueues;

    // Adds the queue unless it is already there.
    void Register(House_Queue& queue);
    // Workers joined the queue: registered as above, unless the healers' limit stops it.
    void RegisterOnAdd(House_Queue& queue);
    // Set by the healer wise men (visitors): true while as many queues have a healer as a game
    // allows, when workers joining a queue no longer register it.
    std::function<bool()> isHealerLimitReached;
    // How many workers the healer's current instant heal has healed, which caps its heals of the
    // lines: his panel clears it at each grant, each house's instant heal adds to it.
    int healCount = 0;
    bool IsAlreadyAssignToHouseQueue(const Worker* w) const;
    // The registered queue with the most workers waiting outside (at least one); the first wins
    // ties.
    House_Queue* LongestLine() const;
    // Part of the longest line moves to house (a house that emptied or was just built).
    void OldHouseEmpty(Object_Resources* house);
    void NewHouseBuilt(Object_Resources* house) { OldHouseEmpty(house); }
    // The first registered queue with a worker assigned, or null.
    House_Queue* FirstWithAssigned() const;
    int m_WorkerCount() const;         // assigned, over every registered queue
    int m_WorkerCountInHouse() const;  // inside, over every registered queue
};

}  // namespace game
