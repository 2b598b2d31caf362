#pragma once
// The visitors' offer bubble in use whose first visitor is w, or null; and the wait for it, or
// for one over a visitor of a role.
#include <functional>

#include "game/units/worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "support/driver.h"

namespace testing_support {

inline game::Wandering_Worker_Bubble* BubbleOver(const game::Worker* w) {
    if (!w) return nullptr;
    game::Wandering_Worker_Bubble_Pooling* pool = game::Wandering_Worker_Bubble_Pooling::Of(w->world());
    if (!pool) return nullptr;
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

// The bubble in use over a visitor of that role, once it stands at the King (at most two minutes).
inline game::Wandering_Worker_Bubble* WaitForBubble(Driver& driver, game::Worker_Group_Type role) {
    for (int i = 0; i < 1200; ++i) {
        if (game::Wandering_Worker_Bubble_Pooling* pool = game::Wandering_Worker_Bubble_Pooling::Of(driver.world()))
            for (const eng::Ref<eng::Entity>& e : pool->inUsed) {
                auto* b = e ? e->GetComponent<game::Wandering_Worker_Bubble>() : nullptr;
                game::Worker* first = b ? b->m_FirstWorker() : nullptr;
                if (b && b->IsBubbleEnable() && first && first->worker_Group_Type == role) return b;
            }
        driver.Seconds(0.1);
    }
    return nullptr;
}

}  // namespace testing_support
