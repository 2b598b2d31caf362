#include "game/world/map_feedback.h"

namespace game {

eng::Static<std::function<void(eng::Vec3, float)>> Map_Feedback::playPuff;
eng::Static<std::function<void(eng::Vec3)>> Map_Feedback::playBuildingDone;
eng::Static<std::function<void()>> Map_Feedback::playKingTap;
eng::Static<std::function<void(Worker*)>> Map_Feedback::showWorkerTick;

}  // namespace game
