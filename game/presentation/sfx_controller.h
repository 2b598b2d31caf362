#pragma once
// Plays named sound effects, one pooled audio object per sound. Positioned sounds sit on a
// horizontal sound plane that sinks as the camera zooms out; others play at the camera.
// Kept across scene loads.
#include <string>

#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/presentation/audio_controller.h"

namespace eng {
class Camera;
}

namespace game {

class SFX_Controller : public eng::Component, public eng::Singleton<SFX_Controller> {
public:
    // Instance (eng::Singleton): the last one created.

    Audio_Controller audio_Controller;
    float baseHeight = 100;
    float zoomOutSfxMinus = 0;

    static constexpr float kReturnAfterClip = 1;  // seconds of game time after the clip
    static constexpr float kFollowCameraReturn = 3600;

    void OnCreate() override;

    Audio_Controller& m_AudioController() { return audio_Controller; }
    eng::Camera* m_Camera();

    void PlaySFX(const std::string& clip, eng::Vec3 pos, bool isFollowCamera = false);
    eng::Vec3 GetSFXPosition(eng::Vec3 pos);
    void OnSFXVolumeChanged(bool isOff);

    void PlayButtonTap() { PlaySFX(audio_Controller.buttonTap, {}); }
    void PlayNotEnough() { PlaySFX(audio_Controller.notEnough, {}); }
    void PlayBubbleShow(eng::Vec3 pos) { PlaySFX(audio_Controller.bubbleShow, pos); }
    void PlayRequestPanelOpen() { PlaySFX(audio_Controller.requestPanelOpen, {}); }
    void PlayRequestAccept() { PlaySFX(audio_Controller.requestAccept, {}); }
    void PlayRequestDecline() { PlaySFX(audio_Controller.requestDecline, {}); }
    void PlayNewWorkerAccept() { PlaySFX(audio_Controller.newWorkerAccept, {}); }
    void PlayNewWorkerDecline() { PlaySFX(audio_Controller.newWorkerDecline, {}); }
    void PlayItemDrop(eng::Vec3 pos) { PlaySFX(audio_Controller.itemDrop, pos); }
    void PlayStateChange(eng::Vec3 pos) { PlaySFX(audio_Controller.stateChange, pos); }
    void PlayKingTap() { PlaySFX(audio_Controller.kingTap, {}); }
    void PlayLevelStart() { PlaySFX(audio_Controller.levelStart, {}); }
    void PlayForestAmbience();
    void PlayThrowItemToPiles(eng::Vec3 pos) { PlaySFX(audio_Controller.throwItemToPiles, pos); }
    void PlayBuildingDone(eng::Vec3 pos) { PlaySFX(audio_Controller.buildingDone, pos); }
    void PlayWorkerResponse(eng::Vec3 pos) { PlaySFX(audio_Controller.workerResponse, pos); }

private:
    eng::Ref<eng::Camera> m_camera;
};

}  // namespace game
