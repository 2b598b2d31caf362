#include "app/demo/demo_replans.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "app/demo/demo_walker.h"

namespace demo {

void DemoReplans::Request(DemoWalker& walker, float secondsToWall) {
    queue_.push_back({eng::Ref<DemoWalker>(walker), world_.time().time + secondsToWall, secondsToWall <= 0});
}

void DemoReplans::OnEndFrame(eng::World& world) {
    if (queue_.empty()) return;
    // Stable, so that walkers due at the same time keep the order they asked in.
    std::stable_sort(queue_.begin(), queue_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    const double now = world.time().time;
    int done = 0;
    std::vector<Pending> waiting;
    for (Pending& p : queue_) {
        DemoWalker* w = p.walker.get();
        if (!w || !w->pathStale()) continue;  // gone, or planned since it asked
        const bool must = !p.inside && p.due <= now + kMustSeconds;
        if (done < kPerFrame || must) {
            w->Replan();
            ++done;
        } else {
            waiting.push_back(std::move(p));
        }
    }
    queue_ = std::move(waiting);
}

}  // namespace demo
