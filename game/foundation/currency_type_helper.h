#pragma once
// Design cost words to currencies.
#include <string>

#include "game/foundation/shared_types.h"

namespace game {

struct Currency_Type_Helper {
    // "meat", "food", "carrot" Food; "coin", "gem" Gem; "wood", "grass" Wood; "stone" Stone;
    // "copper", "marble" Marble; any other word, in any case, Food.
    static Currency_Type GetCurrencyTypeFromSpreadSheetsItemType(const std::string& data);
    static Currency_Type GetCurrencyTypeFromWorkerGroupType(Worker_Group_Type type);
};

}  // namespace game
