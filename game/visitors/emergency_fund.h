#pragma once
// Rescues a stuck village. It looks again whenever a request bubble shows or workers join a
// house's line: when no showing bubble can be taken (each is tinted red, or asks more than the
// storage holds, as the design's tests say) and no wise man is about, it waits the design's stuck
// duration on game time, looks once more and, still stuck, sends the healer (when tired workers
// find no free house) or the advice wise man with his gift, then rests for its cooldown. The
// cooldown is saved; a running wait is not. Every step reports its state text.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Emergency_Fund : public eng::Component, public Holder_Access, public eng::WorldInstance<Emergency_Fund> {
public:
    using OnEmergencyFundState = eng::StaticEvent<const std::string&>;

    static constexpr const char* kStart = "Emergency Fund: Start checking now.";
    static constexpr const char* kStaminaLocked = "Emergency Fund: Stamina not unlock yet.";
    static constexpr const char* kCooldown = "Emergency Fund: Still on cooldown: ";
    static constexpr const char* kAvailableBubble = "Emergency Fund: Still had available bubble.";
    static constexpr const char* kWisemanAbout = "Emergency Fund: Still had wiseman.";
    static constexpr const char* kSpawned = "Emergency Fund: Success spawned.";
    static constexpr const char* kWaiting = "Emergency Fund: Need to wait stuck duration: ";

    static OnEmergencyFundState onEmergencyFundState;

    float stuckDuration = 0;  // seconds left of the running stuck wait
    bool isWaitForStuckDuration = false;

    void OnCreate() override;
    void OnUpdate() override;

    // Looks at the village; at the end of a stuck wait, rescues it when it is still stuck.
    void Check(bool isFromStuckDurationWaiting);
    // "<text><seconds>s" with the seconds in plain decimal form.
    static std::string WithSeconds(const char* text, float seconds);

private:
    void Raise(const std::string& state) { onEmergencyFundState.Invoke(state); }
    void Rescue(bool isHealerNeeded);
};

}  // namespace game
