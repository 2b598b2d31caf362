// The bubbles automatic ordering leaves to a person: every visitor's (the newcomer's and the
// explorer's too, the wise men, the merchant, the daily and offer visitors), the reviewer's and
// a house's bed upgrade, a group's bubble while it offers its request for a video (its panel
// then plays it), and a tired group's, to rest it. A newcomer is not tapped while the village
// has no room for him, nor while food is short of the price one was refused at, nor the offer
// visitor once his starter pack was declined.
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/debug/autoplay_needs.h"
#include "game/debug/autoplay_player.h"
#include "game/foundation/stamina_list.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/visitors/review_man_controller.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "game/world/house_healing_upgrade.h"

namespace game {
namespace {

using Player = Autoplay_Player;

// The tap listener of the face the bubble shows; null when it shows none a person would tap.
eng::Entity* FaceToTap(Wandering_Worker_Bubble& b) {
    using B = Wandering_Worker_Bubble;
    struct Face {
        eng::Ref<eng::Entity> B::*face;
        eng::Ref<eng::Entity> B::*tap;
    };
    static constexpr Face kFaces[] = {
        {&B::objNewWorkerNormalBubble, &B::objNormalTapListener},
        {&B::objNewWorkerIAPBubble, &B::objIAPTapListener},
        {&B::objMerchantBubble, &B::objMerchantTapListener},
        {&B::objWisemanBubble, &B::objWisemanTapListener},
        {&B::objWisemanHealBubble, &B::objWisemanHealTapListener},
        {&B::objWisemanSpeedBubble, &B::objWisemanSpeedTapListener},
        {&B::objDailymanBubble, &B::objDailymanTapListener},
    };
    for (const Face& f : kFaces)
        if (Player::Shown(b.*f.face)) return (b.*f.tap).get();
    return nullptr;
}

// A newcomer's face, not the explorer's.
bool IsNewcomer(Wandering_Worker_Bubble& b) {
    Worker* first = b.m_FirstWorker();
    const bool explorer = first && first->m_WorkerExplorer() && first->m_WorkerExplorer()->isUse;
    return Player::Shown(b.objNewWorkerNormalBubble) && !explorer;
}

bool IsRoomless(Wandering_Worker_Bubble& b) {
    King* king = King::Of(b.world());
    return IsNewcomer(b) && king && king->IsWorkersFull();
}

}  // namespace

bool Autoplay_Player::TapVisitorBubbles() {
    Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Of(world());
    if (!pool) return false;
    const int food = Roster().food;
    for (const eng::Ref<eng::Entity>& e : pool->inUsed) {
        auto* bubble = e ? e->GetComponent<Wandering_Worker_Bubble>() : nullptr;
        if (!bubble || !bubble->IsBubbleEnable() || IsRoomless(*bubble)) continue;
        if (IsNewcomer(*bubble) && food < newcomerFoodPrice_) continue;  // not paid yet
        if (isStarterPackDeclined_ && Shown(bubble->objNewWorkerIAPBubble)) continue;
        if (eng::Entity* tap = FaceToTap(*bubble); tap && TapOnce(*tap)) return true;
    }
    return false;
}

bool Autoplay_Player::TapRewardedRequests() {
    for (const eng::Ref<Worker_Group>& group : King_Groups::Of(world()).worker_Groups) {
        auto* ads = group ? group->entity().GetComponent<Worker_Group_Ads>() : nullptr;
        auto* hover = group ? group->entity().GetComponent<Worker_Group_Hover>() : nullptr;
        if (!ads || !ads->isAdsUsable || !hover || !hover->IsBubbleEnable() || !hover->objTapListener)
            continue;
        if (TapOnce(*hover->objTapListener)) return true;
    }
    return false;
}

// A tired group (its bubble offers a rest) is tapped before automatic ordering sends it back to
// work, while food pays for the rest and a house has room; its panel then switches to the rest
// request.
bool Autoplay_Player::TapTiredGroups() {
    if (Roster().IsFoodLow() || !IsBedFree()) return false;
    for (const eng::Ref<Worker_Group>& group : King_Groups::Of(world()).worker_Groups) {
        if (!group || !IsTired(*group)) continue;
        auto* hover = group->entity().GetComponent<Worker_Group_Hover>();
        if (!hover || !hover->IsBubbleEnable() || !hover->objTapListener) continue;
        if (TapOnce(*hover->objTapListener)) return true;
    }
    return false;
}

bool Autoplay_Player::IsTired(const Worker_Group& group) {
    const Stamina_List::Data* tier = group.staminaData;
    return tier && tier->isHealPopUpBubble && !tier->isRequestForceRest;
}

bool Autoplay_Player::IsBedFree() const {
    King* king = King::Of(world());
    return king && king->IsHadAvailableHouse(false, false, Object_Resources_Data::ObjectSize::Small);
}

bool Autoplay_Player::TapReviewer() {
    ReviewManController* reviewer = ReviewManController::Of(world());
    if (!reviewer) return false;
    for (const eng::Ref<eng::Entity>& bubble : reviewer->objsBubble)
        if (Shown(bubble) && TapOnce(*bubble)) return true;
    return false;
}

bool Autoplay_Player::TapBedUpgrades() {
    for (House_Healing_Upgrade* house : world().FindAll<House_Healing_Upgrade>())
        if (Shown(house->objBubble) && house->objTapListener && TapOnce(*house->objTapListener)) return true;
    return false;
}

}  // namespace game
