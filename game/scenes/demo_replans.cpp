#include "game/scenes/demo_replans.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/scenes/demo_walker.h"

namespace game {

void DemoReplans::Request(DemoWalker& walker, float secondsToWall) {
    queue_.push_back({eng::Ref<DemoWalker>(walker), world_.time().time + secondsToWall});
}

void DemoReplans::OnEndFrame(eng::World& world) {
    if (queue_.empty()) return;
    // Stable, so that walkers due at the same time keep the order they asked in.
    std::stable_sort(queue_.begin(), queue_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    const double now = world.time().time;
    int done = 0;
    std::size_t i = 0;
    for (; i < queue_.size(); ++i) {
        DemoWalker* w = queue_[i].walker.get();
        if (!w || !w->pathStale()) continue;  // gone, or planned since it asked
        if (done >= kPerFrame && queue_[i].due > now + kMustSeconds) break;
        w->Replan();
        ++done;
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace game
