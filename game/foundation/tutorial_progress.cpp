/*
 * Defines a set of shared tutorial values and three events, with no logic of its own; id and step
 * start at 0 and both flags start false.
 */
#include "game/foundation/tutorial_progress.h"

namespace game {

eng::Static<int> Tutorial_Progress::id{0};
eng::Static<int> Tutorial_Progress::tutorialProgress{0};
eng::Static<bool> Tutorial_Progress::isDone{false};
eng::Static<eng::Vec3> Tutorial_Progress::lastHintPosition{};
eng::Static<bool> Tutorial_Progress::isTutorialWorkerOn{false};

Tutorial_Progress::NoArg Tutorial_Progress::onShowNewWorkerTutorialInPanel;
Tutorial_Progress::NoArg Tutorial_Progress::onShowActionTutorialInPanel;
Tutorial_Progress::NoArg Tutorial_Progress::onTutorialDone;

}  // namespace game
