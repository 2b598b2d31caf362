/*
 * Turns a shown, priced request into a rewarded one by two routes: the event a group's bubble
 * raises when it shows a price, and, in the timer mode, the frame on which the cooldown runs out.
 * Both routes meet in Turn and both re-arm through Initialize. The cooldown and the first-pass
 * flag live in the world's save data, while the candidate list and the found flag serve a single
 * search. Nothing counts down until the world's init event has been heard.
 */
#include "game/visitors/rewarded_request_controller.h"

#include "engine/core/time.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/world/world_controller.h"

namespace game {
namespace {

Worker_Group_Ads* AdsOf(Worker_Group& wg) {
    return wg.entity().GetComponent<Worker_Group_Ads>();
}
Worker_Group_Hover* BubbleOf(Worker_Group& wg) {
    return wg.entity().GetComponent<Worker_Group_Hover>();
}

}  // namespace

void Rewarded_Request_Controller::OnCreate() {
    SetInstance();
    Listen(World_Controller::onInit, [this] {
        isWorldReady = true;
        Initialize();
    });
    Listen(Worker_Group_Hover::onPricedRequestShow,
           [this](Worker_Group& wg) { TryToTurnToRewardedRequestBubble(&wg); });
}

Save_Data* Rewarded_Request_Controller::World() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
}

const GameSettingData* Rewarded_Request_Controller::Settings() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    return h && h->m_GameSettings() ? &h->m_GameSettings()->gameSettingData : nullptr;
}

// A cooldown still above zero is left alone, so a countdown kept in the save goes on from where it
// stood and a repeated call changes nothing.
void Rewarded_Request_Controller::Initialize() {
    Save_Data* world = World();
    const GameSettingData* g = Settings();
    if (!world || !g || world->rewardedRequestCooldown > 0) return;
    // Turn sets this flag, so a caller that turns a bubble must do so before calling here; the
    // other way round the first length would be armed again.
    world->rewardedRequestCooldown =
        world->isFirstRewardedRequestPass ? g->secondAndLaterRewardedRequest : g->firstRewardedRequest;
}

void Rewarded_Request_Controller::OnUpdate() {
    // The loading frames before the world stands are no play.
    Save_Data* world = isWorldReady ? World() : nullptr;
    // The crossing of zero is handled on one frame only: 0.01 left less a 0.016 frame gives -0.006
    // and goes on below, and the next frame stops here unless the cooldown was re-armed.
    if (!world || world->rewardedRequestCooldown <= 0) return;
    world->rewardedRequestCooldown -= eng::Time::Get().deltaTime * Debugger::speedChange();
    const GameSettingData* g = Settings();
    if (world->rewardedRequestCooldown > 0 || !g || !g->isRewardedRequestTimerRestartInstantly) return;
    FindAvailableBubble();
    // Re-arms whether or not the search turned a bubble, so a failed chance waits out a whole new
    // cooldown.
    Initialize();
}

int Rewarded_Request_Controller::GetCurrentRewardedRequestCount() {
    int count = 0;
    for (const eng::Ref<Worker_Group>& r : King_Groups::Of(world()).worker_Groups)
        if (Worker_Group* wg = r.get())
            if (const Worker_Group_Ads* ads = AdsOf(*wg); ads && ads->isAdsUsable) ++count;
    return count;
}

bool Rewarded_Request_Controller::IsMax() {
    const GameSettingData* g = Settings();
    // Missing settings count as full, which stops the callers before they turn anything.
    return !g || GetCurrentRewardedRequestCount() >= g->rewardedRequestPerGame;
}

bool Rewarded_Request_Controller::IsChancePass() {
    const GameSettingData* g = Settings();
    return g && static_cast<float>(random->Range(0, 100)) <= g->rewardedRequestChance;
}

bool Rewarded_Request_Controller::IsQualified(Worker_Group& wg, const GameSettingData& g) {
    Worker_Group_Hover* bubble = BubbleOf(wg);
    if (!bubble || !bubble->IsBubbleEnable() || bubble->isRedIconUsing) return false;
    // With a minimum of 100, a request costing 150 qualifies even when it can be paid, and one
    // costing 40 only when it cannot.
    return bubble->GetCost() >= g.rewardedRequestMinimumCost || !bubble->IsCostEnough();
}

void Rewarded_Request_Controller::Turn(Worker_Group& wg) {
    if (Worker_Group_Ads* ads = AdsOf(wg)) ads->UseAdsRequest();
    if (Save_Data* world = World()) world->isFirstRewardedRequestPass = true;
}

void Rewarded_Request_Controller::TryToTurnToRewardedRequestBubble(Worker_Group* wg) {
    Save_Data* world = World();
    const GameSettingData* g = Settings();
    // The chance stands last so that no random draw is spent on a request the other conditions
    // already refuse.
    if (!world || !g || world->rewardedRequestCooldown > 0 || !wg || IsMax() ||
        g->isRewardedRequestTimerRestartInstantly || !IsChancePass())
        return;
    if (!IsQualified(*wg, *g)) return;
    Turn(*wg);
    Initialize();
}

void Rewarded_Request_Controller::FindAvailableBubble() {
    if (IsMax() || !IsChancePass()) return;
    isFound = false;
    availableGroup.clear();
    for (const eng::Ref<Worker_Group>& r : King_Groups::Of(world()).worker_Groups) {
        Worker_Group* wg = r.get();
        if (!wg) continue;
        const Worker_Group_Hover* bubble = BubbleOf(*wg);
        const Worker_Group_Ads* ads = AdsOf(*wg);
        // Colour and price are not checked here but in FindAvailableBubble2, so the list may hold
        // groups that cannot turn.
        if (bubble && bubble->IsBubbleEnable() && !(ads && ads->isAdsUsable)) availableGroup.push_back(r);
    }
    if (availableGroup.empty()) return;
    // The scan runs from a random index to the end without wrapping, hence the second pass from 0.
    // With four candidates and a start at 2, it tries 2 and 3, then all from 0.
    FindAvailableBubble2(random->Range(0, static_cast<int>(availableGroup.size())));
    if (!isFound) FindAvailableBubble2(0);
}

void Rewarded_Request_Controller::TurnAnyShownBubble() {
    for (const eng::Ref<Worker_Group>& r : King_Groups::Of(world()).worker_Groups) {
        Worker_Group* wg = r.get();
        const Worker_Group_Hover* bubble = wg ? BubbleOf(*wg) : nullptr;
        const Worker_Group_Ads* ads = wg ? AdsOf(*wg) : nullptr;
        if (!bubble || !bubble->IsBubbleEnable() || bubble->isRedIconUsing || (ads && ads->isAdsUsable))
            continue;
        // The cooldown is not touched, but Turn still sets the first-pass flag, so the next arming
        // uses the later length.
        return Turn(*wg);
    }
}

void Rewarded_Request_Controller::FindAvailableBubble2(int index) {
    const GameSettingData* g = Settings();
    if (!g) return;
    for (std::size_t i = static_cast<std::size_t>(std::max(0, index)); i < availableGroup.size(); ++i) {
        Worker_Group* wg = availableGroup[i].get();
        if (!wg || !IsQualified(*wg, *g)) continue;
        Turn(*wg);
        isFound = true;
        return;
    }
}

}  // namespace game
