#pragma once
// A group split off for a main group's hurt, tired or pregnant workers, which waits on a
// temporary place of its own and is merged back later; and each worker's side of it. While a
// knocked-out worker is parked in such a group, its group questions go there.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Worker;

struct Temporary_Group {
    eng::Ref<Worker_Group> worker_Group;  // the group object acting as the temporary group
    bool isFinish = false;                     // its workers went back to their own group

    // Makes group the temporary group of workers (not empty): their type, the workers, a
    // temporary place of its own (the group is moved there). The caller keeps this record.
    void Initialize(const std::vector<Worker*>& workers, Worker_Group& group);
    Worker_Group* m_WorkerGroup() const { return worker_Group.get(); }
};

class Worker_Temporary_Group : public eng::Component {
public:
    std::shared_ptr<Temporary_Group> temporary_Group;
    bool isUsing = false;
    eng::Ref<Worker_Group> mainWorkerGroup;

    void SetUsingState(bool using_, std::shared_ptr<Temporary_Group> group) {
        isUsing = using_;
        temporary_Group = std::move(group);
    }
    bool m_IsUsing() const { return isUsing; }
    // The temporary group's object, while the record is in use and not finished; else null.
    Worker_Group* ActiveGroup() const;
};

}  // namespace game
