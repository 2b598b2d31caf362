/*
 * Turns enum values into printable names by using the number as an index into a fixed table, with
 * one bounds check shared by the three overloads.
 */
#include "game/foundation/shared_types.h"

#include <array>

namespace game {
namespace {
// N comes from the table itself, so the upper bound follows its size.
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int i) {
    return i >= 0 && i < static_cast<int>(N) ? names[static_cast<std::size_t>(i)] : "Unknown";
}
}  // namespace

std::string_view NameOf(Worker_Group_Type t) {
    // Names stand in enum order. Too few for the stated size would still compile and leave empty
    // names at the end.
    static constexpr std::array<std::string_view, 13> names = {
        "Miner", "Woodcutter", "Harvester", "Builder", "Farmer", "Hunter", "Explorer",
        "Merchant", "IAP", "King", "Wiseman", "Dailyman", "Null"};
    return Pick(names, static_cast<int>(t));
}

std::string_view NameOf(Currency_Type t) {
    static constexpr std::array<std::string_view, 11> names = {
        "Wood", "Stone", "Food", "Gem", "Key", "Marble", "Collectable", "TreasureHole", "WatchAd",
        "NewWorkerIconOnly", "None"};
    return Pick(names, static_cast<int>(t));
}

std::string_view NameOf(Drop_Type t) {
    static constexpr std::array<std::string_view, 7> names = {"tomato", "carrot", "meat", "stone",
                                                              "wood", "copper", "gem"};
    return Pick(names, static_cast<int>(t));
}

}  // namespace game
