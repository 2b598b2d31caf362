/*
 * Runs a group's timed offer: starting it fills the countdown, shows the bar and announces the
 * offer, then updates drain the countdown until it runs out, the bar is hidden and the group is
 * reported.
 */
#include "game/requests/worker_group_ads.h"

#include <string>

#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/presentation/animator_controller.h"
#include "game/units/groups/worker_group.h"

namespace game {

Worker_Group_Ads::OnRewardedRequestPop Worker_Group_Ads::onRewardedRequestPop;
Worker_Group_Ads::OnTimeOut Worker_Group_Ads::onTimeOut;

void Worker_Group_Ads::UseAdsRequest() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    // Without settings the time is 0, so the next update ends the offer.
    adsTimeOut = adsTimeOutMax = settings ? settings->gameSettingData.rewardedRequestTimeOut : 0;
    isAdsUsable = true;
    // OnUpdate sleeps while no offer runs, so the countdown needs this wake.
    WakeUpdates();
    if (objAdsFillBar) objAdsFillBar->SetActive(true);
    if (Worker_Group* group = worker_Group.get()) {
        Save* save = holder ? holder->m_Save() : nullptr;
        Save_Data* world = save ? save->GetWorldData() : nullptr;
        onRewardedRequestPop.Invoke(std::string(NameOf(group->m_WorkerGroupType())), kRequestContents,
                                    save ? save->requestOrder : 0, world ? world->save_Workers.GetWorkerCount() : 0);
    }
    if (Animator_Controller* pop = animator_Controller.get()) pop->Run();
}

void Worker_Group_Ads::OnUpdate() {
    // No offer running: off the pass till the next one.
    if (!isAdsUsable) return SleepUpdates();
    // The pass that crosses zero still returns here: 0.01 left less 0.02 gives -0.01, and the
    // offer ends one pass later.
    if (adsTimeOut > 0) {
        adsTimeOut -= Debugger::GameDeltaTime();
        if (eng::Image* fill = imgAdsFillAmount.get()) fill->SetFillAmount(GetFillAmount());
        return;
    }
    adsTimeOut = 0;
    // Cleared before onTimeOut, so an offer started by a listener stays on.
    isAdsUsable = false;
    if (objAdsFillBar) objAdsFillBar->SetActive(false);
    if (Worker_Group* group = worker_Group.get()) onTimeOut.Invoke(group);
}

}  // namespace game
