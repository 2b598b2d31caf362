#pragma once
// Which targets each worker had under way when the game was left, as the catch-up of a cold
// start replays the saved works. Once the workers are back the King pays each one what its
// targets were felled for meanwhile, so the catch-up's yield reaches the King.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world_instance.h"

namespace game {

class ReLogin_ReOrder : public eng::Component, public eng::WorldInstance<ReLogin_ReOrder> {
public:
    // Of(world) (eng::WorldInstance): the last one created.
    struct Data {
        std::string workerUID;
        std::vector<std::string> targetUIDs;
    };
    std::vector<Data> datas;

    void OnCreate() override { SetInstance(); }
    // The pair once: a worker's entry lists each target one time.
    void AddReLoginReOrderData(const std::string& workerUID, const std::string& targetUID);
};

}  // namespace game
