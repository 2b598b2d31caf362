/*
 * Works the notices as a queue: Add appends at the back, Remove erases one match, so a duplicate
 * remains.
 */
#include "game/foundation/dailyman_text_inventory.h"

#include <algorithm>

namespace game {

void Dailyman_Text_Inventory::Add(const std::vector<Line>& lines) { datas.insert(datas.end(), lines.begin(), lines.end()); }

void Dailyman_Text_Inventory::Remove(const Line& line) {
    auto it = std::find(datas.begin(), datas.end(), line);
    if (it != datas.end()) datas.erase(it);
}

}  // namespace game
