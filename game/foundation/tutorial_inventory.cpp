/*
 * Finds and updates tutorial rows by a linear scan from the front.
 */
#include "game/foundation/tutorial_inventory.h"

namespace game {

// Points into datas, so an UpdateData that appends can leave it dangling.
Tutorial_Inventory::Data* Tutorial_Inventory::GetData(int id) {
    for (Data& d : datas)
        if (d.id == id) return &d;
    return nullptr;
}

void Tutorial_Inventory::UpdateData(int id, int progress, bool isDone) {
    if (Data* d = GetData(id)) {
        d->progress = progress;
        d->isDone = isDone;
        return;
    }
    datas.push_back(Data{id, progress, false});
}

}  // namespace game
