#pragma once
// Replans of the demo's walkers after the wall switched: at most kPerFrame a frame, at the end
// of the frame, the walkers due at the wall soonest first, so that hundreds of units do not all
// plan in the frame after a switch. A walker about to walk into the wall (due within
// kMustSeconds) plans at once whatever the count; one the wall rose over is already in it and
// waits its turn. Walkers whose path keeps clear of the wall never ask (see DemoWalker).
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_service.h"

namespace demo {

class DemoWalker;

class DemoReplans : public eng::WorldService {
public:
    static constexpr int kPerFrame = 32;
    static constexpr double kMustSeconds = 0.1;

    explicit DemoReplans(eng::World& world) : world_(world) {}

    // The walker would reach the wall in this many seconds of walking (0: it stands in it).
    void Request(DemoWalker& walker, float secondsToWall);
    std::size_t pending() const { return queue_.size(); }

    void OnEndFrame(eng::World&) override;

private:
    struct Pending {
        eng::Ref<DemoWalker> walker;
        double due = 0;  // game time at which it would reach the wall
        bool inside = false;
    };

    eng::World& world_;
    std::vector<Pending> queue_;
};

}  // namespace demo
