#pragma once
// The job a group has in hand (Work) and the same targets as marked targets with the request's
// flags and the counts of what is left (Worker_Group_Work_Holder). The record's key names the job
// in the world's works in progress, so the catch-up after time away can finish it.
#include <string>

#include "engine/scene/component.h"
#include "game/foundation/save_work_lists.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Worker_Group_Work_Holder;

// How a work record ends.
struct Work_Clear {
    bool isNotDelete = false;    // the saved entry stays
    bool isForceDelete = false;  // ended before its work was finished
    bool isFromDead = false;     // its group died
};

class Work : public eng::Component, public Holder_Access {
public:
    struct WorkData {
        bool isJobDone = true;  // a record made by AddWork holds false
        Worker_Group_Type worker_Group_Type = Worker_Group_Type::Null;
        Resource_List object_Resources;
        Beast_List beast;
        // The first target's key, else the first beast's; empty without either.
        std::string GetWorkUID() const;
    };

    WorkData workData;

    void AddWork(Worker_Group_Type type, Resource_List targets);
    void AddWork(Worker_Group_Type type, Beast_List beasts);
    // Ends the record when its work is finished, or when forced: the saved entry goes (unless
    // isNotDelete) and the holder is emptied; a farm ended normally has its plots grown back.
    void ClearWork(Worker_Group_Work_Holder* holder, Work_Clear how = {});
    WorkData& m_WorkData() { return workData; }

private:
    Save_Work_Lists* WorkLists();
};

// Records a job in the world's works in progress: one row per marked target, then one per beast.
// Nothing when the job has no key or an entry with its key exists.
void AddWork(Save_Work_Lists& lists, const Work::WorkData& work, const Worker_Group_Work_Holder& holder,
             const std::string& workerUID);

}  // namespace game
