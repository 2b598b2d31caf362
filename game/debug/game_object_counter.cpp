/*
 * Walks all the scene's entities, inactive ones included, and either logs a count or sets their
 * active state. The name count runs both filters in one pass, so an entity may add to both totals.
 */
#include "game/debug/game_object_counter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

bool GameObjectCounter::CheckNameMatch(const std::string& name, const std::vector<std::string>& nameList,
                                       FilterType filterType) {
    // Without this an empty AND list would match every name, since all_of is true for an empty
    // range.
    if (nameList.empty()) return false;
    const auto contained = [&](const std::string& part) { return name.find(part) != std::string::npos; };
    return filterType == FilterType::OR ? std::any_of(nameList.begin(), nameList.end(), contained)
                                        : std::all_of(nameList.begin(), nameList.end(), contained);
}

void GameObjectCounter::CountSelectedObjectName() {
    int orCount = 0, andCount = 0;
    for (const eng::Entity* e : world().FindAllEntities(true)) {
        if (CheckNameMatch(e->name(), m_FilterNameOR, FilterType::OR)) ++orCount;
        if (CheckNameMatch(e->name(), m_FilterNameAND, FilterType::AND)) ++andCount;
    }
    eng::Log::Info("GameObjectCounter: OR count = " + std::to_string(orCount));
    eng::Log::Info("GameObjectCounter: AND count = " + std::to_string(andCount));
}

void GameObjectCounter::SetActiveAllObject() {
    for (eng::Entity* e : world().FindAllEntities(true)) e->SetActive(m_SetActive);
}

void GameObjectCounter::CountActiveObject() {
    const std::vector<eng::Entity*> all = world().FindAllEntities(true);
    // Looks at the entity's own switch, not its parents', so an active child of an inactive parent
    // is counted.
    const auto active =
        std::count_if(all.begin(), all.end(), [](const eng::Entity* e) { return e->activeSelf(); });
    eng::Log::Info("GameObjectCounter: active count = " + std::to_string(active));
}

}  // namespace game
