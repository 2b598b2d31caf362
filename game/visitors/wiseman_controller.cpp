/*
 * Decides by timers when the wise man visits and when he leaves. Both timers live in the saved
 * wiseman_Inventory and report through one time-out event, whose handler tells them apart by uid.
 * The end of the countdown either raises onWiseman or starts the countdown again; the end of the
 * stay starts the countdown again and sends the visitor away. The static helpers work from the
 * King, so other code can find or dismiss the visitor without holding this controller.
 */
#include "game/visitors/wiseman_controller.h"

#include "engine/core/random.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_day.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/worker.h"

namespace game {

Wiseman_Controller::OnNewWorker Wiseman_Controller::onWiseman;

void Wiseman_Controller::OnCreate() {
    SetInstance();
    Listen(Wiseman_Inventory::onTimeOut, [this](const Base_Timer_Inventory::Data& d) { Wiseman_Inventory_onTimeOut(d); });
}

Wiseman_Controller::Step Wiseman_Controller::NewStep() {
    // quantity 0: the wandering visitors bring one.
    return Step::Visit(Deck_Data::Deck_Action::Wiseman, Worker_Group_Type::Wiseman);
}

void Wiseman_Controller::ForceSpawnWiseman() {
    onWiseman.Invoke(NewStep(), false, Worker_Group_Type::Wiseman, Worker_Group_Type::Wiseman);
}

Worker* Wiseman_Controller::VisitingWiseman(eng::World& world) {
    King* king = King::Of(world);
    const King_Wiseman_Worker_Holder* holder = king ? king->king_Wiseman_Worker_Holder.get() : nullptr;
    return holder && !holder->wisemans.empty() ? holder->wisemans.front().get() : nullptr;
}

void Wiseman_Controller::SendAway(Worker& wiseman) {
    if (King* king = King::Of(wiseman.world())) king->RejectWanderingWorker(wiseman.m_WorkerGroup(), &wiseman);
}

bool Wiseman_Controller::IsFirstTutorialDone(Save& save) {
    const Tutorial_Inventory::Data* first = save.tutorial_Inventory.GetData(kFirstTutorial);
    return first && first->isDone;
}

void Wiseman_Controller::ReArm() {
    Save* save = HeldSave();
    Game_Settings* settings = HeldSettings();
    Save_Data* world = WorldData();
    if (!save || !settings || !world) return;
    world->wiseman_Inventory.AddTimeOut(
        kCountdown, New_Day::WisemanCooldown(*save, settings->gameSettingData), Timeout_Renewal::Renew);
}

void Wiseman_Controller::Wiseman_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data) {
    if (Cinematic_State::isUsing) return;
    Save* save = HeldSave();
    Game_Settings* settings = HeldSettings();
    if (!save || !settings) return;
    if (data.uid == kCountdown) {
        // Before a first visit has ended only a chance of 1 or more brings him by the timer.
        const float roll = save->isFirstWisemanPass ? eng::Random::Global().Value() : 1.0f;
        King* king = King::Of(world());
        const bool free = king && king->king_Wiseman_Worker_Holder && king->king_Wiseman_Worker_Holder->wisemans.empty();
        // All three must hold. With a wisemanChance of 0.3 a roll of 0.25 passes and one of 0.4
        // does not. A failed roll, a visitor already there or an unfinished tutorial leads to
        // ReArm, so the countdown keeps cycling.
        if (roll <= settings->gameSettingData.wisemanChance && free && IsFirstTutorialDone(*save)) {
            ForceSpawnWiseman();  // "wiseman" stays run out while he visits
            return;
        }
        ReArm();
        return;
    }
    if (data.uid != kStay) return;
    // The flag is raised before ReArm, because ReArm hands this same save to
    // New_Day::WisemanCooldown.
    save->isFirstWisemanPass = true;
    ReArm();
    if (Worker* wiseman = VisitingWiseman(world())) SendAway(*wiseman);
}

}  // namespace game
