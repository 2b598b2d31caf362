#pragma once
// Drives a World without a window: fixed frame steps, never capped, fully deterministic.
#include <cstdint>

#include "engine/scene/world.h"

namespace eng {

class HeadlessRunner {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    explicit HeadlessRunner(World& world, float step = kDefaultStep) : world_(world), step_(step) {}

    float step() const { return step_; }
    void SetStep(float s) { step_ = s; }

    // Runs n frames of the fixed step; stops early if the world asked to quit.
    void StepFrames(std::int64_t n);
    // Runs frames until at least this many seconds of frame time have passed.
    void RunSeconds(double seconds);
    // One frame of an arbitrary length (a long frame is not capped).
    void StepOnce(float dt) { world_.Tick(dt, dt); }

private:
    World& world_;
    float step_;
};

}  // namespace eng
