#pragma once
// An engine service that lives in one World (physics, navigation, animators, interface, ...).
// The world calls its phase hooks in the order the services were created.

namespace eng {

class World;

class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void OnInput(World&) {}       // app events are out; pointer and touches, taps
    virtual void OnPhysics(World&) {}     // trigger contacts
    virtual void OnAnimate(World&) {}     // animators, particles, navigation obstacle changes
    virtual void OnVisibility(World&) {}  // became visible / invisible
    virtual void OnDraw(World&) {}        // only while the world draws (World::drawing)
    virtual void OnEndFrame(World&) {}    // after deferred destroys
};

}  // namespace eng
