#pragma once
// Creates the music and effects services when a scene starts and none exists yet.
#include "engine/scene/component.h"
#include "game/presentation/audio_controller.h"

namespace game {

class Audio_Init : public eng::Component {
public:
    Audio_Controller audio_Controller;

    void OnStart() override;
};

}  // namespace game
