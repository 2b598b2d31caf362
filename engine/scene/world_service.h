#pragma once
// An engine service that lives in one World (physics, navigation, animators, interface, ...).
// The world calls its phase hooks in the order the services were created.
#include <cstdint>

namespace eng {

class World;

class WorldService {
public:
    enum Phase : std::uint8_t { kInput, kPhysics, kAnimate, kVisibility, kDraw, kEndFrame, kPhases };

    virtual ~WorldService() = default;
    // The base's hooks do nothing and say so: the world stops calling a service's hook once
    // it has run the base's, so a frame visits only the services at work in each phase.
    virtual void OnInput(World&) { Idle(kInput); }            // app events are out; pointer and touches, taps
    virtual void OnPhysics(World&) { Idle(kPhysics); }        // trigger contacts
    virtual void OnAnimate(World&) { Idle(kAnimate); }        // animators, particles, navigation obstacle changes
    virtual void OnVisibility(World&) { Idle(kVisibility); }  // became visible / invisible
    virtual void OnDraw(World&) { Idle(kDraw); }              // only while the world draws (World::drawing)
    virtual void OnEndFrame(World&) { Idle(kEndFrame); }      // after deferred destroys

private:
    friend class World;
    void Idle(Phase p) { idlePhases_ |= static_cast<std::uint8_t>(1u << p); }
    bool IdleIn(Phase p) const { return idlePhases_ & (1u << p); }

    std::uint8_t idlePhases_ = 0;
};

}  // namespace eng
