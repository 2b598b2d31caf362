#pragma once
// Each worker group's stamina in whole boxes, kept per world under the group's name.
#include <string>
#include <vector>

namespace game {

struct Stamina_Inventory {
    struct Data {
        std::string workerGroupName;
        int stamina = 0;
        template <class V> void visit(V& v) {
            v("workerGroupName", workerGroupName);
            v("stamina", stamina);
        }
    };
    std::vector<Data> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // A new day fills every group's stamina (9999 stands for full until the group caps it).
    void HealOnNewDay() {
        for (Data& d : datas) d.stamina = 9999;
    }
    // The first entry of that group name (exact, case-sensitive), or null.
    Data* GetData(const std::string& workerGroupName) {
        for (Data& d : datas)
            if (d.workerGroupName == workerGroupName) return &d;
        return nullptr;
    }
    Data& AddData(const std::string& workerGroupName, int defaultStamina) {
        return datas.emplace_back(Data{workerGroupName, defaultStamina});
    }
};

}  // namespace game
