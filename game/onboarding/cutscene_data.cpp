/*
 * Carries out a cut's directions on its actors and reports when they are finished. Actor::Act
 * shows or hides the entity and passes it, with its animator and bubbles, to Acting::Act, which
 * keeps them and starts the effects once; from then on the player polls IsAllActorDoneActing and
 * lowers the timers frame by frame. SyncComponents looks up the animator and bubbles beforehand,
 * and an effect whose component is absent is skipped. The poll is not a pure query, because a drop
 * is handed over to the delivery inside it.
 */
#include "game/onboarding/cutscene_data.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/world.h"
#include "game/onboarding/cutscene_delivery.h"
#include "game/presentation/fade_animation.h"
#include "game/presentation/message_bubble.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "game/world/resources_drop.h"

namespace game {
namespace {

constexpr float kReachDistance = 0.1f;    // an actor this near its last point has arrived
constexpr float kParticleLifetime = 1.5f;  // seconds a cut's particle stays

void DebugLine(bool isPrintDebug, const std::string& line) {
    if (isPrintDebug) eng::Log::Info(line);
}

}  // namespace

// --- the actor ---

void CutsceneData::Cut::Actor::SyncComponents() {
    if (!actor) return;
    Object_Animation* animation = actor->GetComponentInChildren<Object_Animation>(true);
    actorAnimator = animation ? animation->animator.get() : nullptr;
    message_Bubble = actor->GetComponentInChildren<Message_Bubble>(true);
    emoji_Bubble = actor->GetComponentInChildren<Emoji_Bubble>(true);
}

void CutsceneData::Cut::Actor::Act(bool isPrintDebug) {
    if (actor) {
        actor->SetActive(isUsingInThisCut);
        if (isUsingInThisCut) {
            // Beasts and workers are initialized before acting.Act, so the walk or attack it
            // orders comes on top of the fresh setup instead of being followed by it.
            if (Beast* beast = actor->GetComponent<Beast>()) beast->Initialize(nullptr);
            if (Worker* worker = actor->GetComponent<Worker>()) worker->InitializeByCutscene(acting.moveSpeed);
            acting.Act(actor.get(), actorAnimator.get(), message_Bubble.get(), emoji_Bubble.get(), isPrintDebug);
        }
    }
    if (!actor) return;
    // Outside the block above, so an actor hidden in this cut can still have its fog revealer
    // switched; when both flags are set, turning on wins.
    if (isTurnOnTemporaryFoW)
        Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(*actor, true, 0, false);
    else if (isTurnOffTemporaryFoW)
        Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(*actor, false, 0, false);
}

// --- the cut ---

bool CutsceneData::Cut::IsAllActorDoneActing() {
    // Actors are asked in list order and the first unfinished one ends the search, so a later
    // actor's delivery, made inside IsDoneActing, waits for those before it. A cut without actors
    // is done at once.
    for (Actor& a : actors)
        if (!a.IsDoneActing()) return false;
    return true;
}

void CutsceneData::Cut::DecreaseAllActorActingTimer(float dt) {
    for (Actor& a : actors) a.DecreaseAllActorActingTimer(dt);
}

// --- the acting ---

void CutsceneData::Cut::Actor::Acting::Act(eng::Entity* who, eng::Animator* animator, Message_Bubble* message,
                                           Emoji_Bubble* emoji, bool debug) {
    // Stored first because the Set methods below and the later polls read these members, not the
    // parameters.
    actor = who;
    actorAnimator = animator;
    message_Bubble = message;
    emoji_Bubble = emoji;
    isPrintDebug = debug;
    isDelivered = false;
    SetMessageBubble(!msg.empty(), msg);
    SetFacing();
    SetEmojiBubble(emojiIcon != nullptr, emojiIcon);
    SetParticle();
    SetMovement();
    SetAnimation();
    SetAttack();
    SetFade();
    SetSortingGroup();
}

void CutsceneData::Cut::Actor::Acting::SetMessageBubble(bool isActive, const std::string& text) {
    if (!message_Bubble) return;
    DebugLine(isPrintDebug, "Cutscene >> SetMessageBubble");
    message_Bubble->SetMessageBubble(isActive, text, msgShowTimer);
}

void CutsceneData::Cut::Actor::Acting::SetFacing() {
    if (!actor) return;
    Base_Object* body = actor->GetComponent<Base_Object>();
    Object_Facing* facing = body ? body->m_ObjectFacing() : nullptr;
    if (!facing) return;
    if (lookAtTransform) {
        const eng::Vec3 p = lookAtTransform->transform().position();
        facing->FacingToDirection({p.x, p.y});
    } else if (lookAt != eng::Vec3{}) {
        facing->FacingToDirection({lookAt.x, lookAt.y});
    }
}

void CutsceneData::Cut::Actor::Acting::SetEmojiBubble(bool isActive, eng::SpritePtr icon) {
    if (!emoji_Bubble) return;
    DebugLine(isPrintDebug, "Cutscene >> SetEmojiBubble");
    emoji_Bubble->SetEmojiBubble(isActive, icon, msgShowTimer, emojiIconScale, emojiIconHeight);
}

void CutsceneData::Cut::Actor::Acting::SetParticle() {
    if (cutsceneParticle.empty() || !actor) return;
    DebugLine(isPrintDebug, "Cutscene >> SetParticle");
    eng::World& world = actor->world();
    eng::Entity* copy = world.Instantiate(cutsceneParticle);
    if (!copy) return;
    // The particle is placed once and does not follow the actor; without a particleTransform it
    // appears where the actor stands.
    const eng::Entity& at = particleTransform ? *particleTransform : *actor;
    copy->transform().SetPosition(at.transform().position());
    world.Destroy(*copy, kParticleLifetime);
}

void CutsceneData::Cut::Actor::Acting::SetMovement() {
    Base_Object* body = actor ? actor->GetComponent<Base_Object>() : nullptr;
    Object_Movement* movement = body ? body->m_ObjectMovement() : nullptr;
    if (!movement) return;
    if (!moveTargets.empty()) {
        DebugLine(isPrintDebug, "Cutscene >> SetMovement");
        movement->Move(moveTargets, moveSpeed, disableWalkAnimation);
    } else if (!moveTargetsTransform.empty()) {
        DebugLine(isPrintDebug, "Cutscene >> SetMovement");
        // Points already gone are left out of the walk: of three targets with the second missing,
        // the actor is sent to the first and the third.
        std::vector<eng::Entity*> points;
        for (const eng::Ref<eng::Entity>& t : moveTargetsTransform)
            if (t) points.push_back(t.get());
        movement->Move(points, moveSpeed, disableWalkAnimation);
    }
}

void CutsceneData::Cut::Actor::Acting::SetAnimation() {
    if (!actorAnimator || actingAnimationName.empty()) return;
    DebugLine(isPrintDebug, (actor ? actor->name() : std::string()) + " >> " + actingAnimationName);
    actorAnimator->SetInteger("key", 9999);  // out of every state's range: the scripted state holds
    actorAnimator->SetSpeed(actingAnimationSpeed);
    actorAnimator->Play(actingAnimationName);
}

void CutsceneData::Cut::Actor::Acting::SetAttack() {
    Beast* beast = actor ? actor->GetComponent<Beast>() : nullptr;
    if (!targetToAttack || !beast) return;
    if (Beast_Command* command = beast->m_BeastCommand()) command->OrderToAction(targetToAttack.get(), nullptr);
}

void CutsceneData::Cut::Actor::Acting::SetFade() {
    if (delayBeforeFade <= 0 || !actor) return;
    if (Fade_Animation* fade = actor->GetComponent<Fade_Animation>()) fade->PlayAuto(delayBeforeFade);
}

void CutsceneData::Cut::Actor::Acting::SetSortingGroup() {
    if (sortingGroupLayer < 0 || !actor) return;
    // Nothing here restores the old order, so it carries over into later cuts that leave
    // sortingGroupLayer negative.
    if (eng::SortingGroup* group = actor->GetComponentInChildren<eng::SortingGroup>(true)) group->sortingOrder = sortingGroupLayer;
}

// Done means bubbles closed, walk ended and actingTimer run out, so the longest of them decides:
// with a timer of 2 s, a walk of 1.2 s is done at 2 s and one of 3 s at 3 s. Fades, attacks,
// animations and particles are not looked at; a cut that must show them to the end needs a long
// enough actingTimer or hangingTimer.
bool CutsceneData::Cut::Actor::Acting::IsDoneActing() {
    if ((emoji_Bubble && emoji_Bubble->m_IsUsing()) || (message_Bubble && message_Bubble->m_IsUsing())) return false;
    // The targets of an inactive actor are ignored; otherwise one hidden on its way could hold up
    // the cut for good.
    if (actor && actor->activeInHierarchy()) {
        const eng::Vec3 at = actor->transform().position();
        if (!moveTargets.empty() && eng::Vec3::Distance(at, moveTargets.back()) > kReachDistance) return false;
        if (!moveTargetsTransform.empty() && !isDelivered) {
            // A last point that is gone or going (a drop someone picked up, even this frame)
            // counts as reached.
            eng::Entity* last = moveTargetsTransform.back().get();
            if (last && !last->isDestroying()) {
                if (eng::Vec3::Distance(at, last->transform().position()) > kReachDistance) return false;
                Resources_Drop* drop = last->GetComponent<Resources_Drop>();
                Cutscene_Delivery* delivery = actor->GetComponent<Cutscene_Delivery>();
                if (drop && delivery) {
                    // Set before the drop is handed over; later polls then skip this block, so the
                    // cut no longer depends on where the drop goes.
                    isDelivered = true;
                    delivery->Delivery(*drop);
                }
            }
        }
    }
    return actingTimer <= 0;
}

void CutsceneData::Cut::Actor::Acting::DecreaseActingTimer(float dt) {
    // The last step may overshoot, as 0.01 less 0.016 gives -0.006, which is why IsDoneActing
    // tests for 0 or less.
    if (actingTimer > 0) actingTimer -= dt;
}

}  // namespace game
