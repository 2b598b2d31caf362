/*
 * Maps design words through a table, and worker groups through a switch, to currencies. Both fall
 * back to Food without any report, so a misspelt word passes as Food.
 */
#include "game/foundation/currency_type_helper.h"

#include <cctype>
#include <utility>

namespace game {

Currency_Type Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(const std::string& data) {
    std::string w = data;
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, Currency_Type> words[] = {
        {"meat", Currency_Type::Food},   {"food", Currency_Type::Food},     {"carrot", Currency_Type::Food},
        {"coin", Currency_Type::Gem},    {"gem", Currency_Type::Gem},       {"wood", Currency_Type::Wood},
        {"grass", Currency_Type::Wood},  {"stone", Currency_Type::Stone},   {"copper", Currency_Type::Marble},
        {"marble", Currency_Type::Marble}};
    // Whole words only: "Coin" is lowered to "coin" and gives Gem, while "coins" gives Food.
    for (const auto& [word, c] : words)
        if (w == word) return c;
    return Currency_Type::Food;
}

Currency_Type Currency_Type_Helper::GetCurrencyTypeFromWorkerGroupType(Worker_Group_Type type) {
    switch (type) {
        case Worker_Group_Type::Miner: return Currency_Type::Stone;
        case Worker_Group_Type::Woodcutter: return Currency_Type::Wood;
        default: return Currency_Type::Food;
    }
}

}  // namespace game
