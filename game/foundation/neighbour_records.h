#pragma once
// Hooks for saved records still to come: the merchant's day of offers, which the merchant's
// visit in visitors will own with the rest of its operations.
#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/merchant_request.h"
#include "game/foundation/unlock_list.h"

namespace game {

template <class Row>
struct Row_List {
    std::vector<Row> datas;
    template <class V> void visit(V& v) { v("datas", datas); }
};

}  // namespace game
