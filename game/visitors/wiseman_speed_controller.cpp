/*
 * Brings the speed wise man in and answers the tap on his bubble. SpawnWisemanSpeed marks the pass
 * in the save and arms the interval, then lets a chance roll, the king's holder and the tutorial
 * decide whether a visit step goes to the spawner. The tap handler passes the tapped worker on
 * through onWisemanSpeedBubbleTap, which the speed panel hears.
 */
#include "game/visitors/wiseman_speed_controller.h"

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/wandering_worker.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wiseman_controller.h"

namespace game {

Wiseman_Speed_Controller::OnWisemanSpeedBubbleTap Wiseman_Speed_Controller::onWisemanSpeedBubbleTap;

void Wiseman_Speed_Controller::OnCreate() {
    SetInstance();
    // The first worker of the group that still exists is the one announced; when none is left, no
    // event is raised.
    Listen(Wandering_Worker_Bubble::onWisemanSpeedTapEvent, [](const Step&, const Walkers& workers) {
        for (const eng::Ref<Worker>& r : workers)
            if (Worker* w = r.get()) return onWisemanSpeedBubbleTap.Invoke(w);
    });
}

eng::Vec3 Wiseman_Speed_Controller::GetRandomSpawnPointTransform() { return Wandering_Worker::SpawnPointWith(world(), agent.get()); }

void Wiseman_Speed_Controller::SpawnWisemanSpeed() {
    King* king = King::Of(world());
    Save* save = HeldSave();
    Game_Settings* settings = HeldSettings();
    Save_Data* world = WorldData();
    Wandering_Worker* spawner = Wandering_Worker::Of(this->world());
    if (!king || !save || !settings || !world || !spawner) return;
    const GameSettingData& g = settings->gameSettingData;
    save->isFirstWisemanSpeedPass = true;
    // A running interval keeps its time.
    world->wiseman_Inventory.AddTimeOut(
        kInterval,
        eng::Random::Global().Range(g.wisemanSpeedAdditionalCooldownMin, g.wisemanSpeedAdditionalCooldownMax),
        Timeout_Renewal::RenewWhenTimedOut);
    // The flag and the interval above are already set when the roll fails. With a wisemanChance of
    // 0.3, a roll of 0.25 goes on and 0.31 stops; a king without a holder counts as not free.
    const float roll = eng::Random::Global().Value();
    const bool free = king->king_Wiseman_Worker_Holder && king->king_Wiseman_Worker_Holder->wisemans.empty();
    if (roll > g.wisemanChance || !free || !Wiseman_Controller::IsFirstTutorialDone(*save)) return;
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayLevelStart();
    const Step step = Step::Visit(Deck_Data::Deck_Action::Wiseman, Worker_Group_Type::Wiseman,
                                  Wandering_Worker_Bubble::kSpeedCode, 1);
    spawner->SpawnVisitorAt(step, GetRandomSpawnPointTransform());
}

}  // namespace game
