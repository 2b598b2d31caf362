#pragma once
// What the landing after a warp shows, step by step as the play-scene controller times it: on
// arrival the screen fade is set, the lower bar leaves and the camera stands close; a second
// later the screen clears, the camera draws back and the King falls onto his throne, his
// animator's "key" kept meanwhile; at the end the King's "key" comes back.
#include "engine/scene/component.h"
#include "game/foundation/play_scene_controller.h"

namespace game {

class World_Switch_Landing : public eng::Component {
public:
    static constexpr float kCloseZoom = 7;
    static constexpr float kFarZoom = 15;
    static constexpr float kZoomOutSeconds = 2;
    static constexpr float kFadeInSeconds = 2;
    static constexpr int kKingKeyLanding = -1;

    void OnCreate() override;
    void Play_Scene_Controller_onWorldSwitchLanding(Play_Scene_Controller::Landing_Step step,
                                                    Play_Scene_Controller& controller);
};

}  // namespace game
