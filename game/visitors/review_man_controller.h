#pragma once
// The reviewer's visits. Every reviewManTimeToSpawn seconds of play (the global countdown
// "reviewManSpawn", never shortened by time away) a reviewer walks in from a random reachable
// point to the King's visitor places, unless one is here already or the player gave five stars.
// At the King his bubble counts his stay down; when the panel closes or the stay ends he walks
// back out and vanishes.
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker;

class ReviewManController : public eng::Component, public Holder_Access, public eng::WorldInstance<ReviewManController> {
public:
    static constexpr const char* kSpawnTimer = "reviewManSpawn";
    static constexpr const char* kBubbleTemplate = "ReviewMan_Bubble";
    static constexpr const char* kName = "Reviewman Worker";
    static constexpr float kStoppingDistance = 0.1f;
    static constexpr eng::Vec3 kBubbleShift{0, 0, 2};

    std::vector<eng::Ref<Worker>> reviewMans;  // the reviewer here, at most one
    std::vector<eng::Ref<eng::Entity>> objsBubble;
    bool isWalkingOut = false;
    eng::Ref<eng::Entity> bubbleSpawnParentTo;
    eng::Ref<eng::NavAgent> agent;  // tests the spawn points' paths

    void OnCreate() override;

    void ReviewManInventory_onTimeOut(const Base_Timer_Inventory::Data& data);
    void ReviewManPanel_onReviewmanPanelSetActive(bool isActive);
    void ReviewManBubble_onReviewmanBubbleTimeout();
    void SpawnReviewMan();
    void ReplenishTimer();
    void OnReviewManReachIdlePosition();
    void OnReviewmanWalkOut();
    eng::Vec3 GetRandomSpawnPoint();

private:
    Worker* Reviewer() const;
    void WalkOut();
};

}  // namespace game
