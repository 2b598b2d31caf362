#include "game/foundation/neighbour_services.h"

namespace game {

eng::Static<bool> Museum::isUsing{false};
eng::Static<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup{};

}  // namespace game
