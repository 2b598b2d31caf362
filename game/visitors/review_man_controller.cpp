/*
 * Runs one reviewer at a time through spawn, arrival, stay and exit, driven by events and by the
 * callbacks of his move orders. The spawn timer brings him in and is renewed at once; on arrival
 * he gets a bubble with the stay time. Either the bubble's timeout or the panel's closing calls
 * WalkOut, and the bubble's entry in objsBubble decides that only the first of them sends him off.
 * He is removed when the walk out ends.
 */
#include "game/visitors/review_man_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/visitors/review_man_bubble.h"
#include "game/visitors/review_man_panel.h"
#include "game/visitors/wandering_worker.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "game/world/map_feedback.h"

namespace game {

void ReviewManController::OnCreate() {
    SetInstance();
    Listen(ReviewManInventory::onTimeOut,
           [this](const Base_Timer_Inventory::Data& d) { ReviewManInventory_onTimeOut(d); });
    Listen(ReviewManPanel::onReviewmanPanelSetActive,
           [this](bool isActive) { ReviewManPanel_onReviewmanPanelSetActive(isActive); });
    Listen(ReviewManBubble::onReviewmanBubbleTimeout,
           [this](ReviewManBubble*) { ReviewManBubble_onReviewmanBubbleTimeout(); });
}

Worker* ReviewManController::Reviewer() const { return reviewMans.empty() ? nullptr : reviewMans.front().get(); }

void ReviewManController::ReviewManInventory_onTimeOut(const Base_Timer_Inventory::Data& data) {
    // The event carries the uid of the timer that ran out; others are ignored.
    if (data.uid != kSpawnTimer) return;
    SpawnReviewMan();
    // Renewed even when the spawn was refused, so the visits keep their rhythm while a reviewer is
    // still here.
    ReplenishTimer();
}

void ReviewManController::ReplenishTimer() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (!h || !h->m_Save() || !h->m_GameSettings()) return;
    h->m_Save()->reviewManInventory.AddTimeOut(
        kSpawnTimer, h->m_GameSettings()->gameSettingData.reviewManTimeToSpawn, Timeout_Renewal::Renew);
}

// With an agent the spawner gets it to choose the point; without a spawner in the world the result
// is the zero vector.
eng::Vec3 ReviewManController::GetRandomSpawnPoint() {
    Wandering_Worker* spawner = Wandering_Worker::Of(world());
    if (!spawner) return {};
    return agent ? spawner->GetRandomSpawnPointTransform(*agent) : spawner->GetRandomSpawnPointTransform();
}

void ReviewManController::SpawnReviewMan() {
    // Refs to reviewers destroyed elsewhere are dropped first, or a dead entry would block every
    // later spawn.
    std::erase_if(reviewMans, [](const eng::Ref<Worker>& r) { return !r; });
    if (!reviewMans.empty()) {
        eng::Log::Info("Already spawn.");
        return;
    }
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    if (h && h->m_Save() && h->m_Save()->isReview5Star) {
        eng::Log::Info("Already rated 5 star.");
        return;
    }
    King* king = King::Of(world());
    if (!king) return;
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayLevelStart();
    // The daily visitor's body and looks, walking in as every visitor does.
    Deck_Data::Data::Step step;
    step.deck_Action = Deck_Data::Deck_Action::Dailyman;
    Worker* w = king->AddWanderingWorker(Worker_Group_Type::Dailyman, nullptr, GetRandomSpawnPoint(), step);
    if (!w) return;
    w->entity().SetName(kName);
    // Entered before the move order is given, because the arrival callback finds him through
    // Reviewer().
    reviewMans.emplace_back(w);
    if (w->fog_Of_War_Revealer) w->fog_Of_War_Revealer->m_IsRevealable(false);
    // The walk can outlast this controller, so the callback holds a Ref and does nothing once it
    // is gone.
    eng::Ref<ReviewManController> self(this);
    w->m_ObjectCommand()->OrderToMove(nullptr, king->king_Wandering_Worker_Positions.get(), [self] {
        if (self) self->OnReviewManReachIdlePosition();
    }, kStoppingDistance);
}

// Runs as the callback of the walk in. If the reviewer vanished on the way, no bubble is made.
void ReviewManController::OnReviewManReachIdlePosition() {
    Worker* w = Reviewer();
    if (!w) return;
    // Lets the new bubble's timeout send him out again; the flag was left true by the previous
    // reviewer's exit.
    isWalkingOut = false;
    if (auto* fog = w->entity().GetComponent<Fog_Of_War_Temporary_Revealer_Container>()) {
        fog->isStayStill = true;
        fog->TemporaryReveal(&w->entity(), true);
    }
    eng::Entity* bubble = world().Instantiate(kBubbleTemplate, bubbleSpawnParentTo ? &bubbleSpawnParentTo->transform() : nullptr);
    if (!bubble) return;
    bubble->transform().SetPosition(w->transform().position() + kBubbleShift);
    // This entry is also what allows WalkOut to act later.
    objsBubble.emplace_back(bubble);
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const float stay = h && h->m_GameSettings() ? h->m_GameSettings()->gameSettingData.reviewManStayTimer : 0;
    // Both timers start equal, so the countdown begins full. Without settings the stay is 0.
    if (auto* b = bubble->GetComponent<ReviewManBubble>()) b->maxTimer = b->selfTimer = stay;
}

void ReviewManController::ReviewManBubble_onReviewmanBubbleTimeout() {
    if (!isWalkingOut) WalkOut();
}

void ReviewManController::ReviewManPanel_onReviewmanPanelSetActive(bool isActive) {
    // Only closing matters here; an opened panel leaves him standing.
    if (!isActive) WalkOut();
}

// Acts once per bubble. If the panel closes and the timeout follows, the second call finds
// objsBubble empty and returns, so he keeps his first exit point.
void ReviewManController::WalkOut() {
    std::erase_if(objsBubble, [](const eng::Ref<eng::Entity>& r) { return !r; });
    Worker* w = Reviewer();
    if (!w || objsBubble.empty()) return;
    eng::Ref<ReviewManController> self(this);
    w->m_ObjectCommand()->OrderToMove(GetRandomSpawnPoint(), [self] {
        if (self) self->OnReviewmanWalkOut();
    }, kStoppingDistance);
    // The entity is taken from the list before its entry is erased, since it is still needed for
    // Destroy.
    eng::Entity& bubble = *objsBubble.front();
    bubble.SetActive(false);
    objsBubble.erase(objsBubble.begin());
    world().Destroy(bubble);
}

void ReviewManController::OnReviewmanWalkOut() {
    Worker* w = Reviewer();
    if (!w) return;
    // Set only here, at the end of the walk, and not when it starts; during the walk the empty
    // bubble list is what stops a second order.
    isWalkingOut = true;
    Map_Feedback::Puff(world(), w->transform().position(), 1);
    Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(w->entity(), false, 0, false);
    w->entity().SetActive(false);
    // Cleared from the list together with the entity, so the next timeout can spawn a new
    // reviewer.
    reviewMans.erase(reviewMans.begin());
    world().Destroy(w->entity());
}

}  // namespace game
