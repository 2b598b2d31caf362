#pragma once
// Debug snapshots of the whole save, kept inside it.
#include <string>
#include <vector>

namespace game {

struct Save_Slot {
    struct Data {
        std::string saveName;  // "Slot " and the snapshot number
        std::string jsonData;  // a whole save whose save_Slot is empty
        template <class V> void visit(V& v) {
            v("saveName", saveName);
            v("jsonData", jsonData);
        }
    };

    std::vector<Data> saveSlots;
    int increment = 0;
    std::string jsonDataMainSaveSlot;

    template <class V> void visit(V& v) {
        v("saveSlots", saveSlots);
        v("increment", increment);
        v("jsonDataMainSaveSlot", jsonDataMainSaveSlot);
    }

    void TakeASnapshot(const std::string& jsonData);
    Data* GetData(const std::string& saveName);
    void UpdateSnapshot(const std::string& saveName, const std::string& jsonData);
    void DeleteSaveSlot(const std::string& saveName);
    void UpdateMainSaveSlot(const std::string& jsonData) { jsonDataMainSaveSlot = jsonData; }
};

}  // namespace game
