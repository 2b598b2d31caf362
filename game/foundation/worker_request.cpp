/*
 * Turns a worker class into its name and scans the cost table for it; the class filter runs first,
 * so rows of other classes are never returned.
 */
#include "game/foundation/worker_request.h"

namespace game {

const Worker_Request::Data* Worker_Request::GetData(Worker_Group_Type type) const {
    using T = Worker_Group_Type;
    if (type != T::Hunter && type != T::Harvester && type != T::Farmer && type != T::Woodcutter && type != T::Miner)
        return nullptr;
    const std::string_view name = NameOf(type);
    for (const Data& d : datas)
        if (d.workerType == name) return &d;
    return nullptr;
}

}  // namespace game
