#include "game/foundation/tutorial_progress.h"

namespace game {

eng::Static<int> Tutorial_Progress::id{0};
eng::Static<int> Tutorial_Progress::tutorialProgress{0};
eng::Static<bool> Tutorial_Progress::isDone{false};
eng::Static<eng::Vec3> Tutorial_Progress::lastHintPosition{};

}  // namespace game
