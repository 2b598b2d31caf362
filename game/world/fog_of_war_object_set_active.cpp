/*
 * Reveals from the start, worker contact, shown neighbours and the revealer's event pass through
 * SetRendererActive, which applies the fog, force-hide and one-time rules. A show also makes the
 * revealer revealable and has it recorded. TemporaryReveal and the debug switch bypass that gate
 * and drive the renderers directly. ForceHide closes the gate until ReviveFromDead opens it again.
 */
#include "game/world/fog_of_war_object_set_active.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/tags.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/resource_scale_animation.h"

namespace game {

void Fog_Of_War_Object_SetActive::OnStart() {
    if (auto* revealer = fog_Of_War_Revealer.get()) Listen(revealer->onRevealable, [this] { SetRendererActive(true, false); });
    // Hiding comes before the reveals below, so a reveal finds the object off and plays its
    // grow-in. With the fog off in the settings this returns at once and the renderers keep their
    // state.
    SetRendererActive(false, false);
    if (isDetectNearbyRevealedWhenSpawned) DetectNearbyRevealed();
    // A revealer that came up before this first frame has nobody to tell but us.
    if (auto* revealer = fog_Of_War_Revealer.get(); revealer && revealer->m_IsRevealable()) SetRendererActive(true, false);
}

bool Fog_Of_War_Object_SetActive::IsFogOn() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Settings* s = holder ? holder->m_GameSettings() : nullptr;
    return s ? s->isUseFogOfWar : true;
}

void Fog_Of_War_Object_SetActive::SwitchRenderers(bool on) {
    for (auto& r : spriteRenderers)
        if (r) r->SetEnabled(on);
}

// A one-time reveal sticks. A call with (true, true) sets isOneTimeReveal, shows the object and
// sets isOneTimeRevealed; a later (false, false) then returns early and the object stays shown.
void Fog_Of_War_Object_SetActive::SetRendererActive(bool isActive, bool isTurnOnOneTimeReveal) {
    if (!IsFogOn() || isForceHide) return;
    if (isTurnOnOneTimeReveal) {
        isOneTimeReveal = true;
        if (isOneTimeRevealed) return;
    } else if (isOneTimeReveal && isOneTimeRevealed) {
        return;
    }
    if (isActive) {
        // Workers reveal what stands near them every second: a figure already shown would
        // otherwise shrink to nothing and grow in again each time.
        if (!m_IsActive()) PlayScaleAnimation();
        if (auto* revealer = fog_Of_War_Revealer.get()) {
            // For a key already recorded this raises onRevealable, which can re-enter this method;
            // the nested call finds the revealer revealable and goes no deeper.
            if (!revealer->m_IsRevealable()) revealer->m_IsRevealable(true);
            revealer->PermanentReveal();
        }
        // Raised before the renderers switch on, and again at each accepted show of an object
        // already shown.
        onShow.Invoke();
    } else {
        // The states must be taken before SwitchRenderers below, or they would all read off.
        isEnables.clear();
        for (auto& r : spriteRenderers) isEnables.push_back(r && r->enabled());
    }
    SwitchRenderers(isActive);
    if (isActive && isOneTimeReveal) isOneTimeRevealed = true;
}

void Fog_Of_War_Object_SetActive::RevealIfNeed() {
    if (!isTurnRevealFoWOnlyWhenTargeted) SetRendererActive(true, false);
}

void Fog_Of_War_Object_SetActive::OnTriggerEnter(eng::Collider& other) {
    if (!isTurnRevealFoWOnlyWhenTargeted && other.entity().CompareTag(Tags::Worker)) SetRendererActive(true, false);
}

void Fog_Of_War_Object_SetActive::DetectNearbyRevealed() {
    for (eng::Collider* c : world().Service<eng::Physics>().OverlapSphere(transform().position(), kNearbyRevealRange)) {
        auto* other = c->entity().GetComponent<Fog_Of_War_Object_SetActive>();
        if (other && other != this && other->m_IsActive()) {
            SetRendererActive(true, false);
            return;
        }
    }
}

// Leaves the record and the one-time flags alone, so a call with false can take the view back;
// once the object is permanently revealed it does nothing.
void Fog_Of_War_Object_SetActive::TemporaryReveal(bool isActive) {
    if (isOneTimeRevealed) return;
    if (auto* revealer = fog_Of_War_Revealer.get(); revealer && revealer->m_IsRevealable()) return;
    SwitchRenderers(isActive);
    PlayScaleAnimation();
}

void Fog_Of_War_Object_SetActive::SwitchTriggers(bool on) {
    if (auto* body = bodyCollider.get()) body->SetEnabled(on);
    if (auto* revealer = fog_Of_War_Revealer.get()) revealer->SetTouchable(on);
}

void Fog_Of_War_Object_SetActive::ForceHide() {
    isForceHide = true;
    SwitchTriggers(false);
}

// isOneTimeReveal is kept, so the next accepted show of such an object counts as its one-time
// reveal again.
void Fog_Of_War_Object_SetActive::ReviveFromDead() {
    isForceHide = false;
    isOneTimeRevealed = false;
    if (auto* grow = resource_Scale_Animation.get()) grow->ResetVariable();
    SwitchTriggers(true);
}

void Fog_Of_War_Object_SetActive::PlayScaleAnimation() {
    if (auto* grow = resource_Scale_Animation.get()) grow->PlaySpawn();
}

void Fog_Of_War_Object_SetActive::OnFowChange(bool isOn) {
    if (isForceHide) return;
    isEnables.assign(spriteRenderers.size(), false);
    if (!isOn)
        for (std::size_t i = 0; i < spriteRenderers.size(); ++i)
            isEnables[i] = spriteRenderers[i] && spriteRenderers[i]->enabled();
    SwitchRenderers(!isOn);
    // Without this, a one-time object hidden by the switch would refuse each later reveal.
    isOneTimeRevealed = false;
}

// The first renderer speaks for all of them; an empty list or an empty first slot reads as hidden.
bool Fog_Of_War_Object_SetActive::m_IsActive() const {
    return !spriteRenderers.empty() && spriteRenderers.front() && spriteRenderers.front()->enabled();
}

Object_Resources* Fog_Of_War_Object_SetActive::m_ObjectResource() const {
    const Fog_Of_War_Revealer* revealer = fog_Of_War_Revealer.get();
    return revealer ? revealer->m_ObjectResources() : nullptr;
}

// Returns this object, not a renderer, when at least one slot is empty, else null.
Fog_Of_War_Object_SetActive* Fog_Of_War_Object_SetActive::GetNullSpriteRenderer() {
    for (auto& r : spriteRenderers)
        if (!r) return this;
    return nullptr;
}

}  // namespace game
