/*
 * Holds the one loading flag that its readers share, false at first.
 */
#include "game/foundation/loading_screen_state.h"

namespace game {

eng::Static<bool> Loading_Screen_State::isStillOnLoadingScreen{false};

}  // namespace game
