#pragma once
// Brings the play scene up and keeps the clock honest across absences: loads the save, catches a
// returning player up on the time away (or sets up the first world), then announces the scene.
// Leaving the game (pause, lost focus, quit) saves once; coming back catches up once.
#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

struct Save;
struct Save_Data;

class Play_Scene_Controller : public eng::Component, public Holder_Access {
public:
    // The time away from the game, told at start-up and when focus returns.
    struct Time_Passed {
        int secondPassed = 0;
        int hourPassed = 0;
        int dayPassed = 0;
        int totalSecondPassedStack = 0;  // seconds away since the stack last reset
        bool isFromFocus = false;        // focus returned (false: the start-up)
    };
    using OnTimePassed = eng::StaticEvent<const Time_Passed&>;
    using NoArg = eng::StaticEvent<>;
    // The landing after a warp, by step: Arrive at once (the screen fade set, the lower bar away,
    // the camera close), ZoomOut a second later (the screen clears, the camera draws back, the
    // King falls onto his throne), Done at its end. The scene's landing plays what each step shows.
    enum class Landing_Step { Arrive, ZoomOut, Done };
    using OnWorldSwitchLanding = eng::StaticEvent<Landing_Step, Play_Scene_Controller&>;

    static eng::Static<bool> isCameraZoomWorldSwitching;  // from a warp's start-up to the landing's end
    static OnTimePassed onTimePassed;
    static NoArg onPlaySceneInitialize;  // the start-up is complete; the world is made on it
    static NoArg onInit;
    static NoArg onFocus;  // the catch-up after a return is complete
    static NoArg onPlayAmbience;  // the start-up is announced; the scene's ambience may start
    static OnWorldSwitchLanding onWorldSwitchLanding;
    // The progress is about to be written: objects of that world put their state into the save.
    static eng::StaticEvent<eng::World&> onSaving;

    int kingLastAnimation = 0;  // the King's animator "key" kept while he lands
    bool isReadyToFocus = false;  // saved for leaving; the catch-up on return is due

    static constexpr const char* kSessionCountKey = "sessionCount";
    static constexpr int kStackResetAbove = 86399;   // a whole day of seconds
    static constexpr int kPassiveIncomeCap = 14400;  // four hours
    static constexpr float kCheatBuildingSeconds = 99999;
    static constexpr double kLandingFirstStep = 1;  // engine seconds
    static constexpr double kLandingSecondStep = 5;

    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool isPause) override;
    void OnAppFocus(bool isFocus) override;
    void OnAppQuit() override;

    // The save for leaving and the catch-up on return.
    void Save();
    void OnFocus();

    // Makes the world's record and sets it up as a new world: a fresh inventory with the initial
    // food, the raid and offer-visitor timers, one empty build-order step per design row. The
    // start-up and the warp into a world never entered both use it.
    static Save_Data& CreateWorld(struct Save& save, int world, Scriptable_Object_Holder* holder);
    static void SetUpNewWorld(Save_Data& data, Scriptable_Object_Holder* holder);

private:
    void OnGameProgressionLoaded();
    void CatchUpReturningPlayer(struct Save& save, bool isCheat);
    void SetUpFirstWorld(struct Save& save);
    void OnTimePass();
    void OnTimePassFocus();
    void DoneWorldSwitchingCameraZoom();
    void DoneWorldSwitchingCameraZoom2();
    // Away is paused or unfocused; the first step away saves, the last step back catches up.
    void SetAway(bool paused, bool unfocused);
    struct Save* CurrentSave();
    bool IsCheat();

    bool isPaused_ = false;
    bool isUnfocused_ = false;
    // Real seconds the game kept running after the save for leaving (a window that lost focus
    // but still plays); they are no time away.
    double liveAwaySeconds_ = 0;
};

}  // namespace game
