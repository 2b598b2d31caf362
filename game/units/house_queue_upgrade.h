#pragma once
// The bed-upgrade side of a house's queue: the builder sent to the house, the countdown while he
// works there (game time, saved every frame), the progress bar, the finish, the resume of a saved
// upgrade at world ready less the time away, and the time away while the game runs. A saved
// upgrade whose builder is gone goes to another free builder, and waits (paid, time kept) until
// one is free; it never keeps the house from its upgrade for good.
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_service.h"
#include "game/world/house_queue_upgrade_base.h"

namespace game {

class Action_Timer;
class House_Healing_Upgrade;
class House_Queue;
class Object_Resources;
class Worker;
class Worker_Group;

class House_Queue_Upgrade : public House_Queue_Upgrade_Base {
public:
    static constexpr const char* kUpgradingText = "Upgrading";
    static constexpr float kLeastTimeLeft = 0.1f;   // a resume or time away never ends an upgrade unseen
    static constexpr float kTimerHeight = 2;        // over the house's own bar

    eng::Ref<Worker> builder;
    eng::Ref<Action_Timer> upgradeActionTimer;

    // The upgrade side of a house node, added once.
    static House_Queue_Upgrade& AttachTo(Object_Resources& house);
    static House_Queue_Upgrade* Of(Object_Resources& house);
    // Some house's running bed upgrade has this builder.
    static bool IsBuilderUpgradingHouse(const Worker* w);

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OrderToUpgrade() override;
    bool IsAnyWorkerAssigned() override;
    void OnBuilderReachActionPosition(Object_Resources* objRes);
    void OnBuildingFinishUpgrade();
    // A bed more during a round: the next in the line walks in; the countdown text again.
    void TryFillQueueAfterUpgrade();
    Worker* m_Builder() const { return builder.get(); }

    void World_Controller_onInit();
    void Play_Scene_Controller_onTimePassed(int secondPassed, bool isFromFocus);

private:
    // Every house's upgrade side of a world.
    struct Registry : eng::WorldService {
        explicit Registry(eng::World&) {}
        std::vector<eng::Ref<House_Queue_Upgrade>> all;
    };
    static std::vector<eng::Ref<House_Queue_Upgrade>>& All(eng::World& world);

    House_Healing_Upgrade* Offer();
    House_Queue* HealQueue();
    Worker_Group* BuilderGroupFor(Builder_Upgrade_Inventory* saved);
    void HandOverTo(Builder_Upgrade_Inventory& row, const Worker& w);
    void StoreTimer();
    void HideTimer();
    // The builder went (destroyed) mid-upgrade: the row stays for the next free builder.
    void LoseBuilder();
    void HearHealQueue();
    bool isHealQueueHeard_ = false;
};

}  // namespace game
