#pragma once
// The visitors' offer bubble in use whose first visitor is w, or null; and the wait for it.
#include <functional>

#include "game/units/worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "support/driver.h"

namespace testing_support {

inline game::Wandering_Worker_Bubble* BubbleOver(const game::Worker* w) {
    game::Wandering_Worker_Bubble_Pooling* pool = game::Wandering_Worker_Bubble_Pooling::Get();
    if (!pool || !w) return nullptr;
    for (const eng::Ref<eng::Entity>& e : pool->inUsed)
        if (auto* b = e ? e->GetComponent<game::Wandering_Worker_Bubble>() : nullptr; b && b->m_FirstWorker() == w)
            return b;
    return nullptr;
}

// Steps tenths of game seconds until done() holds, at most `seconds`; whether it came.
inline bool SecondsUntil(Driver& driver, double seconds, const std::function<bool()>& done) {
    for (double t = 0; t < seconds; t += 0.1) {
        if (done()) return true;
        driver.Seconds(0.1);
    }
    return done();
}

}  // namespace testing_support
