#pragma once
// When the advice wise man comes and goes. His countdown "wiseman" runs out: a roll against the
// design chance (counted as 1 until a first visit has ended) decides whether he walks in now or
// the countdown starts again; his stay "wiseman_time_out" runs out: he leaves and the countdown
// starts again. The emergency fund sends him at once. The walk-in is the wandering visitors'.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

struct Save;
class Worker;

class Wiseman_Controller : public eng::Component, public Holder_Access, public eng::WorldInstance<Wiseman_Controller> {
public:
    using Step = Deck_Data::Data::Step;
    using OnNewWorker = eng::StaticEvent<const Step&, bool, Worker_Group_Type, Worker_Group_Type>;

    static constexpr const char* kCountdown = "wiseman";
    static constexpr const char* kStay = "wiseman_time_out";
    static constexpr int kFirstTutorial = 1;  // its record must be done before he comes by the timer

    static OnNewWorker onWiseman;  // the wandering visitors walk him in

    void OnCreate() override;

    // Sends an advice wise man now, with no roll and no check.
    void ForceSpawnWiseman();
    // The advice (or speed) wise man at the King: the first of the King's list; null without one.
    static Worker* VisitingWiseman(eng::World& world);
    // Sends him away as his stay's end does.
    static void SendAway(Worker& wiseman);
    // Wise men come by their timers only once record 1 of the tutorials is done (none: not done).
    static bool IsFirstTutorialDone(Save& save);

private:
    void Wiseman_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data);
    void ReArm();
    static Step NewStep();
};

}  // namespace game
