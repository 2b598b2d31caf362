#pragma once
// Plays the intro cinematic again on demand, for checking a change to its script.
#include "engine/scene/component.h"

namespace game {

class CutsceneTools : public eng::Component {
  public:
    // The script is read anew: the actors of the last showing were destroyed at its end, and a
    // save that had watched the intro never read it. Nothing while a cinematic plays.
    void TestCutscene();
};

}  // namespace game
