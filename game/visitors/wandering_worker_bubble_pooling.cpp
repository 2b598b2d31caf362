/*
 * Places a pooled bubble in the world when the King raises his offer event: the listener passes
 * the position, step and workers on to SpawnAtPosition, which is public and can also be called
 * directly.
 */
#include "game/visitors/wandering_worker_bubble_pooling.h"

#include "game/units/king.h"
#include "game/visitors/wandering_worker_bubble.h"

namespace game {

void Wandering_Worker_Bubble_Pooling::OnCreate() {
    Template_Pooling::OnCreate();
    prefab = kTemplate;
    Listen(King::onOfferBubble, [this](eng::Vec3 at, const Deck_Data::Data::Step& s, const King::Walkers& ws) {
        SpawnAtPosition(at, s, ws);
    });
}

Wandering_Worker_Bubble* Wandering_Worker_Bubble_Pooling::SpawnAtPosition(eng::Vec3 pos,
                                                                          const Deck_Data::Data::Step& step,
                                                                          const std::vector<eng::Ref<Worker>>& workers) {
    eng::Entity* obj = GetUnusedObject();
    Wandering_Worker_Bubble* bubble = obj ? obj->GetComponent<Wandering_Worker_Bubble>() : nullptr;
    // No object from the pool and an object without the component both end here, so callers must
    // expect null.
    if (!bubble) return nullptr;
    obj->transform().SetPosition(pos);
    bubble->Initialize(step, workers);
    return bubble;
}

}  // namespace game
