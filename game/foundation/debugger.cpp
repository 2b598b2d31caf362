/*
 * Holds the game-speed state and counts playing time. Each speed setter stores its value, then
 * sends listeners the resulting factor from speedChange(), where a hold wins over slow motion and
 * slow motion over the sum. The component loads the stored total on creation, adds game time each
 * frame and writes it back on quit.
 */
#include "game/foundation/debugger.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace game {

eng::Static<float> Debugger::realSpeedChange{1.0f};
eng::Static<float> Debugger::speedMultiplier{0.0f};
eng::Static<bool> Debugger::isSlowMotion{false};
eng::Static<bool> Debugger::isSpeedHeld{false};
Debugger::OnSpeedChange Debugger::onSpeedChange;
eng::Static<float> Debugger::totalSeconds{0.0f};
eng::Static<bool> Debugger::isReloadingScene{false};
eng::Static<bool> Debugger::isCheatFastKillingResource{false};
Debugger::OnToggle Debugger::onFowChange;
Debugger::OnToggle Debugger::onAutoOrder;
Debugger::NoArg Debugger::onSnapshotButtonTap;
Debugger::NoArg Debugger::onOpenPassiveIncomePanel;

void Debugger::SetSpeedMultiplier(float value) {
    speedMultiplier = value;
    eng::Log::Info("Speed: " + eng::FormatGeneral(realSpeedChange.get() + speedMultiplier.get()));
    // The log shows the plain sum, but listeners get the factor in force: 1 + 0.5 logs 1.5, yet
    // sends 1 while speed is held.
    onSpeedChange.Invoke(speedChange());
}

void Debugger::SetSlowMotion(bool on) {
    isSlowMotion = on;
    onSpeedChange.Invoke(speedChange());
}

void Debugger::HoldSpeed(bool on) {
    // A repeated call raises no event.
    if (isSpeedHeld.get() == on) return;
    isSpeedHeld = on;
    onSpeedChange.Invoke(speedChange());
}

void Debugger::OnCreate() {
    eng::Prefs& prefs = eng::Prefs::Current();
    // Without a stored value the total in memory stands.
    if (prefs.HasKey(kPlayingTimeKey)) totalSeconds = prefs.GetFloat(kPlayingTimeKey);
    isReloadingScene = false;
}

void Debugger::OnStart() {
    // Resets only the base, without raising onSpeedChange; the multiplier and both flags stay.
    realSpeedChange = 1.0f;
}

void Debugger::OnUpdate() {
    // A reset zeroes the playing time; the frames until the reload do not count again.
    if (isReloadingScene) return;
    // Game seconds, not real ones: 10 s at factor 1.5 add 15.
    totalSeconds = totalSeconds.get() + GameDeltaTime();
}

void Debugger::OnAppQuit() {
    StorePlayingTime();
    // Flushed after the store, so that the final total is part of what is written.
    eng::Prefs::Current().Flush();
}

void Debugger::StorePlayingTime() {
    eng::Prefs::Current().SetFloat(kPlayingTimeKey, totalSeconds.get());
}

}  // namespace game
