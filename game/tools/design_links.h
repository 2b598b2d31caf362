#pragma once
// The outside links a design sheet sets (the privacy page, the rating page, the support mail),
// checked at import as well as when opened: a sheet may send the player to an https page or a
// plain mail address, never to a file, a program or another scheme.
#include <string>

namespace game {

struct GameSettingData;

// Empty when every link holds; else the cell that is wrong (sheet, row key, column) and why.
std::string DesignLinksError(const GameSettingData& settings);

}  // namespace game
