#include "game/foundation/neighbour_services.h"

namespace game {

eng::Static<bool> Museum::isUsing{false};
eng::Static<bool> Portal_Panel::isWarping{false};

}  // namespace game
