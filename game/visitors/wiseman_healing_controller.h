#pragma once
// The healer wise man: once stamina is unlocked, at every end of his interval he walks in when
// somebody is assigned to a house's line and no healer is visiting. He is bound to the first
// registered house and, by the design's heal scope, waits at the King or at that house; a tap on
// his bubble opens his panel; he leaves when his bubble's time runs out, when his heal is granted
// or when his house empties. The houses' registry is House_Queue_Registry (units); this keeps
// which healer came for which house.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "engine/core/event.h"

namespace game {

struct Game_Settings;
class House_Queue;
class Worker;

class Wiseman_Healing_Controller : public eng::Component,
                                   public Holder_Access,
                                   public eng::WorldInstance<Wiseman_Healing_Controller> {
public:
    using Step = Deck_Data::Data::Step;
    using Walkers = std::vector<eng::Ref<Worker>>;
    using OnWisemanHealerBubbleTap = eng::StaticEvent<Worker*, House_Queue*>;

    static constexpr const char* kInterval = "wisemanHealerTimer";

    // Who he heals, by the first of the design's three switches that is on.
    enum class Scope { InHouse, InHouseAndQueue, All, None };
    static Scope ScopeOf(const Game_Settings* settings);

    // A healer and the house he came for; he counts as present while his body lives.
    struct Data {
        eng::Ref<House_Queue> houseQueue;
        eng::Ref<Worker> wiseman;
    };

    static OnWisemanHealerBubbleTap onWisemanHealerBubbleTap;  // his panel opens
    using OnReturnWisemanHealerBubble = eng::StaticEvent<Worker*>;
    static OnReturnWisemanHealerBubble onReturnWisemanHealerBubble;  // the healer whose visit is over

    eng::Ref<eng::NavAgent> agent;  // tests the spawn points' paths
    std::vector<Data> datas;        // in the order healers were bound

    void OnCreate() override;
    void OnDestroy() override;

    // As many houses have a healer present as a game allows (maxWisemanPerGame): workers
    // joining a queue no longer register it.
    bool IsHealerLimitReached();
    // Sends a healer when somebody is assigned to a registered house.
    void ForceSpawnWisemanHealer();
    eng::Vec3 GetRandomSpawnPointTransform();
    // The healer visiting, or null.
    static Worker* VisitingHealer(eng::World& world);

private:
    void Wiseman_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data);
    void Dailyman_Controller_onUnlock();
    void House_Queue_onHouseEmpty(House_Queue* house);
    void Wandering_Worker_Bubble_onWisemanHealTapEvent(const Walkers& workers);
    void Bind(House_Queue& house, Worker& healer);
    void ReArm(float seconds);
};

}  // namespace game
