/*
 * Defines the tutorial's shared values and the events for tap hints, panel hints and completion.
 * The starting id of 0 differs from kFirstTutorial, so both first-tutorial checks fail until id is
 * set to 1.
 */
#include "game/foundation/tutorial_state.h"

namespace game {

eng::Static<int> Tutorial_State::id{0};
eng::Static<int> Tutorial_State::tutorialProgress{0};
eng::Static<bool> Tutorial_State::isDone{false};
eng::Static<eng::Vec3> Tutorial_State::lastHintPosition{};
eng::Static<eng::Vec3> Tutorial_State::lastGroupHintPosition{};
eng::Static<bool> Tutorial_State::isTutorialWorkerOn{false};

Tutorial_State::OnTapHintRequest Tutorial_State::onTapHintRequest;
Tutorial_State::NoArg Tutorial_State::onTapHintHide;
Tutorial_State::NoArg Tutorial_State::onShowNewWorkerTutorialInPanel;
Tutorial_State::NoArg Tutorial_State::onShowActionTutorialInPanel;
Tutorial_State::NoArg Tutorial_State::onTutorialDone;

}  // namespace game
