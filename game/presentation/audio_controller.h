#pragma once
// The game's sound design: the two mixer groups and the clips by name ("<name>.wav" in the
// sounds folder). An empty name plays nothing.
#include <string>

namespace game {

struct Audio_Controller {
    std::string bgmMixer = "Music";
    std::string sfxMixer = "SFX";
    std::string bgm = "music_loop";
    std::string buttonTap = "tap";
    std::string notEnough = "tap";
    std::string bubbleShow = "pick";
    std::string requestPanelOpen = "tap";
    std::string requestAccept = "coin";
    std::string requestDecline = "tap";
    std::string newWorkerAccept = "coin";
    std::string newWorkerDecline = "tap";
    std::string itemDrop = "pick";
    std::string stateChange = "chop";
    std::string kingTap = "coin";
    std::string levelStart = "coin";
    std::string forestAmbience;
    std::string throwItemToPiles = "pick";
    std::string buildingDone = "build";
    std::string workerResponse = "tap";
};

}  // namespace game
