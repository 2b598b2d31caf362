/*
 * Defines the tutorial's shared values and events. Step 0 with isDone false would pass the other
 * tests of IsFirstTutorialOpening, so it is the starting id of 0 that keeps it false.
 */
#include "game/foundation/tutorial_events.h"

namespace game {

eng::Static<int> Tutorial_Events::id{0};
eng::Static<int> Tutorial_Events::tutorialProgress{0};
eng::Static<bool> Tutorial_Events::isDone{false};
eng::Static<eng::Vec3> Tutorial_Events::lastHintPosition{};
eng::Static<eng::Vec3> Tutorial_Events::lastGroupHintPosition{};
eng::Static<bool> Tutorial_Events::isTutorialWorkerOn{false};

Tutorial_Events::OnTapHintRequest Tutorial_Events::onTapHintRequest;
Tutorial_Events::NoArg Tutorial_Events::onTapHintHide;
Tutorial_Events::NoArg Tutorial_Events::onShowNewWorkerTutorialInPanel;
Tutorial_Events::NoArg Tutorial_Events::onShowActionTutorialInPanel;
Tutorial_Events::NoArg Tutorial_Events::onTutorialDone;

}  // namespace game
