#pragma once
// The save's record of the tutorials: one row per tutorial id with its last saved step, so an
// interrupted tutorial resumes where it stopped. Only tutorial 1 (the first requests) is used.
#include <vector>

namespace game {

struct Tutorial_Inventory {
    struct Data {
        int id = 0;
        int progress = 0;  // last saved step; -1 when finished
        bool isDone = false;
        template <class V> void visit(V& v) {
            v("id", id);
            v("progress", progress);
            v("isDone", isDone);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // The first row of that id, or null.
    Data* GetData(int id);
    // Sets the first row of that id; without one, appends a row of that id and progress, not done.
    void UpdateData(int id, int progress, bool isDone);
};

}  // namespace game
