#pragma once
// The scene's list of hurt or tired workers for whom no house had room: they sleep where their
// group waits until a house's line moves (a round starts, takes a newcomer or ends) and takes
// them in, in order of arrival.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class House_Queue;
class Worker;

class Healing_No_House_Queue : public eng::Component, public eng::WorldInstance<Healing_No_House_Queue> {
public:
    using Workers = std::vector<eng::Ref<Worker>>;

    Workers workersWaitForHouse;

    void OnCreate() override;

    // Appends w once and sends it to sleep at its group's waiting place.
    void AddWaiting(Worker* w);
    bool IsWorkerWaiting(const Worker* w) const;
    // The scene's list, false without one.
    static bool IsWaiting(const Worker* w);
    const Workers& m_WorkersWaitForHouse() const { return workersWaitForHouse; }
    void m_WorkersWaitForHouse(Workers workers) { workersWaitForHouse = std::move(workers); }
    // Waiting workers, in order, into house while its line has room.
    void AddToHouseQueue(House_Queue* house);
};

}  // namespace game
