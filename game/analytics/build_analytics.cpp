#include "game/analytics/build_analytics.h"

#include "engine/scene/entity.h"
#include "game/analytics/deltadna_controller.h"
#include "game/analytics/facebook_controller.h"

namespace game {

void BuildAnalytics(eng::World& world) {
    world.CreateEntity("deltaDNA_Controller").AddComponent<deltaDNA_Controller>();
    world.CreateEntity("FacebookController").AddComponent<FacebookController>();
}

}  // namespace game
