/*
 * Keeps the world's list of house queues and answers questions by walking it. Queues enter through
 * Register or RegisterOnAdd, and the lookups and totals see only those listed. OldHouseEmpty joins
 * the two sides: it finds the longest line and has it split towards the given house.
 */
#include "game/units/house_queue_registry.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/units/house_queue.h"

namespace game {

House_Queue_Registry::~House_Queue_Registry() = default;

House_Queue_Registry& House_Queue_Registry::Of(eng::World& world) { return world.Service<House_Queue_Registry>(); }

void House_Queue_Registry::Register(House_Queue& queue) {
    // Entries of houses that are gone are cleared only here, so the other methods check each Ref
    // themselves.
    std::erase_if(houseQueues, [](const eng::Ref<House_Queue>& r) { return !r; });
    if (std::none_of(houseQueues.begin(), houseQueues.end(),
                     [&](const eng::Ref<House_Queue>& r) { return r.get() == &queue; }))
        houseQueues.emplace_back(&queue);
}

void House_Queue_Registry::RegisterOnAdd(House_Queue& queue) {
    // With no function set there is no limit. A reached limit keeps new queues out but removes
    // none already listed.
    if (!isHealerLimitReached || !isHealerLimitReached()) Register(queue);
}

bool House_Queue_Registry::IsAlreadyAssignToHouseQueue(const Worker* w) const {
    return w && std::any_of(houseQueues.begin(), houseQueues.end(),
                            [w](const eng::Ref<House_Queue>& r) { return r && r->IsAssigned(w); });
}

House_Queue* House_Queue_Registry::LongestLine() const {
    House_Queue* best = nullptr;
    int most = 0;
    for (const eng::Ref<House_Queue>& r : houseQueues) {
        const int n = r ? r->m_QueuingWorker() : 0;
        // Lines of 3, 5 and 5 give the second; when nobody waits outside, the result stays null.
        if (n > most) {
            best = r.get();
            most = n;
        }
    }
    return best;
}

House_Queue* House_Queue_Registry::FirstWithAssigned() const {
    for (const eng::Ref<House_Queue>& r : houseQueues)
        if (r && !r->usingWorkers.empty()) return r.get();
    return nullptr;
}

int House_Queue_Registry::m_WorkerCount() const {
    int n = 0;
    for (const eng::Ref<House_Queue>& r : houseQueues) n += r ? static_cast<int>(r->usingWorkers.size()) : 0;
    return n;
}

int House_Queue_Registry::m_WorkerCountInHouse() const {
    int n = 0;
    for (const eng::Ref<House_Queue>& r : houseQueues) n += r ? static_cast<int>(r->workersInHouse.size()) : 0;
    return n;
}

void House_Queue_Registry::OldHouseEmpty(Object_Resources* house) {
    House_Queue* from = house ? LongestLine() : nullptr;
    // If the longest line is the house's own, nothing moves; the next longest is not tried.
    if (from && from != House_Queue::Of(house)) from->SplitWorkers(house);
}

}  // namespace game
