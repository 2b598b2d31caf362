#pragma once
// The fog part of an object under the fog of war: its sprite renderers stay off until it is
// revealed (by its revealer, a passing worker, a shown neighbour or a targeted one-time reveal).
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Fog_Of_War_Revealer;
class Object_Resources;
class Resource_Scale_Animation;

class Fog_Of_War_Object_SetActive : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::Event<>;

    static constexpr float kNearbyRevealRange = 1.5f;

    eng::Ref<Resource_Scale_Animation> resource_Scale_Animation;
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;
    std::vector<bool> isEnables;  // each renderer's state at the last hide
    bool isOneTimeReveal = false;
    bool isOneTimeRevealed = false;
    NoArg onShow;
    bool isForceHide = false;  // gone for good: a cleared stump, a dead beast
    eng::Ref<eng::Collider> bodyCollider;  // the trigger passing workers touch; off while force-hidden
    eng::Ref<Fog_Of_War_Revealer> fog_Of_War_Revealer;
    bool isDetectNearbyRevealedWhenSpawned = false;
    bool isTurnRevealFoWOnlyWhenTargeted = false;
    bool isTemporaryRevealable = true;

    void OnStart() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void SetRendererActive(bool isActive, bool isTurnOnOneTimeReveal);
    void RevealIfNeed();
    void DetectNearbyRevealed();
    void TemporaryReveal(bool isActive);
    // Gone for good (a cleared stump, a dead beast): hidden, and its body and revealer triggers
    // go off, as nothing can touch it until it comes back.
    void ForceHide();
    void ReviveFromDead();
    void PlayScaleAnimation();
    // The debug fog switch: on hides everything again, off shows everything.
    void OnFowChange(bool isOn);

    bool m_IsActive() const;
    bool m_IsOneTimeRevealed() const { return isOneTimeRevealed; }
    Object_Resources* m_ObjectResource() const;
    Fog_Of_War_Object_SetActive* GetNullSpriteRenderer();

private:
    bool IsFogOn();
    void SwitchRenderers(bool on);
    void SwitchTriggers(bool on);
};

}  // namespace game
