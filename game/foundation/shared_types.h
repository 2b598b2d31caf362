#pragma once
// Enums shared across the game's records and design data; the numbers are saved, so they never change.
#include <string_view>

namespace game {

// Worker_Group.Worker_Group_Type; the worker group class aliases it as its nested type.
enum class Worker_Group_Type {
    Miner = 0, Woodcutter = 1, Harvester = 2, Builder = 3, Farmer = 4, Hunter = 5, Explorer = 6,
    Merchant = 7, IAP = 8, King = 9, Wiseman = 10, Dailyman = 11, Null = 12
};

enum class Currency_Type {
    Wood = 0, Stone = 1, Food = 2, Gem = 3, Key = 4, Marble = 5, Collectable = 6, TreasureHole = 7,
    WatchAd = 8, NewWorkerIconOnly = 9, None = 10
};

enum class Drop_Type { tomato = 0, carrot = 1, meat = 2, stone = 3, wood = 4, copper = 5, gem = 6 };

// IconElement.IconWeight: the icon size asked of GetIcon.
enum class IconWeight { icon = 0, icon_20px = 1, icon_25px = 2, icon_30px = 3 };

// Names as the diagnostics print them; "Unknown" for a value outside the enum.
std::string_view NameOf(Worker_Group_Type t);
std::string_view NameOf(Currency_Type t);
std::string_view NameOf(Drop_Type t);

}  // namespace game
