#pragma once
// The speed wise man: SpawnWisemanSpeed re-arms his interval, rolls the wise men's chance and,
// when no other wise man visits and the first tutorial is done, walks him in to the King. A tap
// on his bubble opens his panel. His interval's end brings nobody by itself: SpawnWisemanSpeed is
// what sends him.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker;

class Wiseman_Speed_Controller : public eng::Component,
                                 public Holder_Access,
                                 public eng::WorldInstance<Wiseman_Speed_Controller> {
public:
    using Step = Deck_Data::Data::Step;
    using Walkers = std::vector<eng::Ref<Worker>>;
    using OnWisemanSpeedBubbleTap = eng::StaticEvent<Worker*>;

    static constexpr const char* kInterval = "wisemanSpeedTimer";

    static OnWisemanSpeedBubbleTap onWisemanSpeedBubbleTap;  // his panel opens

    eng::Ref<eng::NavAgent> agent;  // tests the spawn points' paths

    void OnCreate() override;

    void SpawnWisemanSpeed();
    eng::Vec3 GetRandomSpawnPointTransform();
};

}  // namespace game
