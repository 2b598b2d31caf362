/*
 * Puts the two reporters into the world, each as the component of an entity of its own.
 */
#include "game/analytics/build_analytics.h"

#include "engine/scene/entity.h"
#include "game/analytics/analytics_reporter.h"
#include "game/analytics/social_reporter.h"

namespace game {

void BuildAnalytics(eng::World& world) {
    world.CreateEntity("Analytics_Reporter").AddComponent<Analytics_Reporter>();
    world.CreateEntity("Social_Reporter").AddComponent<Social_Reporter>();
}

}  // namespace game
