#pragma once
// The King's notices still to be spoken, first to speak first, kept in the save so that what was
// not yet tapped away is spoken again after a restart.
#include <vector>

#include "game/foundation/unlock_list.h"

namespace game {

struct Dailyman_Text_Inventory {
    using Line = Unlock_List::Data::Notification;

    std::vector<Line> datas;
    template <class V> void visit(V& v) { v("datas", datas); }

    // The first line, or null when none is left.
    const Line* GetFirstData() const { return datas.empty() ? nullptr : &datas.front(); }
    // Appends every line in order, duplicates included.
    void Add(const std::vector<Line>& lines);
    // Removes the first entry equal to line; nothing when none is.
    void Remove(const Line& line);
};

}  // namespace game
