/*
 * Keeps named snapshots in a list and finds them by exact name. The number in a name comes from
 * increment, which deletion does not lower: after Slot 1 and Slot 2, deleting Slot 2 still makes
 * the next one Slot 3.
 */
#include "game/foundation/save_slot.h"

#include <algorithm>

namespace game {

void Save_Slot::TakeASnapshot(const std::string& jsonData) {
    ++increment;
    saveSlots.push_back({"Slot " + std::to_string(increment), jsonData});
}

Save_Slot::Data* Save_Slot::GetData(const std::string& saveName) {
    auto it = std::find_if(saveSlots.begin(), saveSlots.end(), [&](const Data& d) { return d.saveName == saveName; });
    // The pointer holds only until a snapshot is added or deleted.
    return it == saveSlots.end() ? nullptr : &*it;
}

void Save_Slot::UpdateSnapshot(const std::string& saveName, const std::string& jsonData) {
    if (Data* d = GetData(saveName)) d->jsonData = jsonData;
}

void Save_Slot::DeleteSaveSlot(const std::string& saveName) {
    auto it = std::find_if(saveSlots.begin(), saveSlots.end(), [&](const Data& d) { return d.saveName == saveName; });
    if (it != saveSlots.end()) saveSlots.erase(it);
}

}  // namespace game
