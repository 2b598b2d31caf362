#pragma once
// The game-wide statics of the debug panel: the game-speed factor, slow motion, the playing
// time and the reload flag. The component itself counts the playing time and keeps it in the
// stored "PlayingTime" across runs.
#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace game {

class Debugger : public eng::Component {
public:
    using NoArg = eng::StaticEvent<>;
    using OnSpeedChange = eng::StaticEvent<float>;
    using OnToggle = eng::StaticEvent<bool>;

    static eng::Static<float> realSpeedChange;  // base of the factor
    static eng::Static<float> speedMultiplier;  // visitors' and the shop's extra speed
    static eng::Static<bool> isSlowMotion;
    static eng::Static<bool> isSpeedHeld;  // the intro plays at 1 whatever the factor would be
    static OnSpeedChange onSpeedChange;
    static eng::Static<float> totalSeconds;  // playing time in game seconds
    static eng::Static<bool> isReloadingScene;
    static eng::Static<bool> isCheatFastKillingResource;
    static OnToggle onFowChange;  // the debug fog switch, raised after it set isUseFogOfWar
    static OnToggle onAutoOrder;  // the automatic-order switch, raised after it set isAutomaticOrder
    // The panel itself lives in the debug layer; its events sit here so lower layers hear them.
    static NoArg onSnapshotButtonTap;
    static NoArg onOpenPassiveIncomePanel;

    static constexpr float kSlowMotionSpeed = 0.1f;
    static constexpr const char* kPlayingTimeKey = "PlayingTime";

    // The factor every play timer multiplies frame time by; computed on each read (inline, as
    // every unit's timers read it each frame).
    static float speedChange() {
        if (isSpeedHeld) return 1;
        if (isSlowMotion) return kSlowMotionSpeed;
        return realSpeedChange.get() + speedMultiplier.get();
    }
    static void speedChange(float value) { realSpeedChange = value; }
    static void SetSpeedMultiplier(float value);
    static void SetSlowMotion(bool on);
    // The intro's cuts are timed on frame time while its actors walk on game time: any other
    // factor would end a cut before its actors arrive, or keep them waiting after.
    static void HoldSpeed(bool on);
    // Frame time x the factor: one frame of game time.
    static float GameDeltaTime() { return eng::Time::Get().deltaTime * speedChange(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppQuit() override;
    // Stores totalSeconds in "PlayingTime"; the save on quit calls it too.
    static void StorePlayingTime();
};

}  // namespace game
