// One action cycle after another, in game time: wind up for half the action time, strike,
// recover for the other half, then start the next cycle in the same frame. The node is checked
// after every frame of the wind-up. Cycles follow each other inside one routine (no cycle starts
// another), and a cycle lasts at least kMinActionSeconds, so a class without an action clip
// still strikes at a walking pace, never once a frame.
#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_hurt.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources_group.h"

namespace game {

bool Worker_Command::IsTargetDone() {
    const Object_Resources* node = targetResources.get();
    if (IsSpecialWorkerType() && !IsGroupCleaning()) {
        if (!isUpgrading) return !node || !node->m_IsAlive();
        const Building_Upgrade* up = node ? node->entity().GetComponent<Building_Upgrade>() : nullptr;
        return up && !up->m_IsNeedUpgrade();
    }
    if (isCleaning) return !node || node->m_IsClean();
    return !node || !node->m_IsAlive();
}

eng::Routine Worker_Command::Cycle() {
    Worker* w = m_Worker();
    // Asked every frame of a wind-up: read from the hurt part's own line, as m_IsHurt would (the
    // part is made with the body and goes with it).
    const eng::Ref<Worker_Hurt> hurt = w ? w->m_WorkerHurt() : nullptr;
    for (;;) {
        if (!w || !IsWorkable()) co_return;
        const float half = std::max(w->m_ActionSpeed(), kMinActionSeconds) * 0.5f;
        float windUp = half, recovery = half;
        // Each turn: hurt or the target done ends it, else the wind-up counts on; the world
        // counts it while neither, and the turn after it runs out does the checks once more.
        windUp = std::max(0.0f, windUp - Debugger::GameDeltaTime());
        if (windUp > 0)
            co_await eng::CountDown{windUp, &Debugger::GameDeltaTime,
                                    [this, &hurt] { return !(hurt && hurt->isHurt) && !IsTargetDone(); }};
        if (windUp <= 0) co_await eng::NextFrame{};
        if (w->m_IsHurt()) co_return;
        if (IsTargetDone()) {
            OrderFinished(false);
            co_return;
        }
        // The strike.
        if (SFX_Controller* sfx = SFX_Controller::Get(); sfx && w->m_WorkerData())
            sfx->PlaySFX(w->m_WorkerData()->m_AttackSfx(), w->transform().position(), false);
        if (w->m_IsHurt()) co_return;
        Object_Resources* node = targetResources.get();
        const bool special = IsSpecialWorkerType() && !IsGroupCleaning();
        if (!special) {
            const bool go = isCleaning ? node && !node->m_IsClean() : node && node->m_IsAlive();
            if (!go) {
                OrderFinished(false);
                co_return;
            }
            isCleaning ? node->Cleaning(w->m_Damage(), w) : node->Gathering(w->m_Damage(), w);
        } else if (node && node->m_IsAlive()) {
            node->Gathering(isBuilding ? 0 : w->m_Damage(), w);  // a site rises by its own countdown
        } else if (Building_Upgrade* up = node ? node->entity().GetComponent<Building_Upgrade>() : nullptr;
                   isUpgrading && up && up->m_IsNeedUpgrade()) {
            up->Upgrading(w->m_Damage(), w);
        } else {
            OrderFinished(false);
            co_return;
        }
        // A strike that dropped pickups has stopped this routine (the claim); it ends here.
        recovery = std::max(0.0f, recovery - Debugger::GameDeltaTime());
        if (recovery > 0) co_await eng::CountDown{recovery, &Debugger::GameDeltaTime};
        co_await eng::NextFrame{};
        if (special) {
            co_await eng::NextFrame{};
            Object_Resources* now = targetResources.get();
            Object_Resources_Group* farm = now ? now->m_ObjectResourcesGroup() : nullptr;
            if (w->m_WorkerGroupType() == Worker_Group_Type::Farmer && farm) farm->IsFarmAllSameTier();
        }
        if (!IsWorkable() || !BeginCycle()) co_return;
    }
}

}  // namespace game
