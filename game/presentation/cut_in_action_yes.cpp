/*
 * Adds an objective text to the timed banner and raises a static event when its countdown ends.
 */
#include "game/presentation/cut_in_action_yes.h"

namespace game {

Cut_In_Action_Yes::NoArg Cut_In_Action_Yes::onActionYesCutInEnd;

void Cut_In_Action_Yes::SetUp() {
    Cut_In::SetUp();
    SetInstance();
}

void Cut_In_Action_Yes::ShowCutIn(float cutInTimer, const std::string& text) {
    // With a time of 0 or less the close event is raised here, before the text is written.
    ShowCutin(cutInTimer);
    if (txtObjective) txtObjective->text = text;
}

}  // namespace game
