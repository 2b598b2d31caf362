#include "game/exploration/treasure_hole.h"

namespace game {

void Treasure_Hole::HideSearchIconHover() {
    if (objSearchIconHover) objSearchIconHover->SetActive(false);
}

}  // namespace game
