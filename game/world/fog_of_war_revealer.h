#pragma once
// A permanent revealer: once revealable it clears the fog around its node, beast, actor or
// point (its mask sprite for the fog tiles, and a disc of the fog's shade), and a node's, beast's
// or point's revealer that was revealed is recorded in the world's fog record, so it clears its
// area again by itself at every later start.
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Beast_Base;
class Object_Resources;
struct Save_Data;

class Fog_Of_War_Revealer : public eng::Component, public Holder_Access {
public:
    using NoArg = eng::Event<>;

    eng::Ref<eng::SpriteRenderer> spriteRenderer;  // the mask sprite the fog tiles capture
    float revealRadius = 2.5f;                     // the disc it clears in the fog's shade
    NoArg onRevealable;
    eng::Ref<eng::Collider> m_collider;
    eng::RoutineHandle enableRevealCoroutine;
    eng::Ref<Object_Resources> object_Resources;
    eng::Ref<Beast_Base> beast;
    std::string uid;  // the key of a fixed point; may be empty

    void OnCreate() override;
    void OnStart() override;

    bool m_IsRevealable() const { return isRevealable; }
    // Turning it on runs the activation.
    void m_IsRevealable(bool v);
    Object_Resources* m_ObjectResources() const { return object_Resources.get(); }
    void PermanentReveal();
    void Activation();
    // While revealable, clears the fog's shade where it stands now: a revealer that walks with
    // its actor is asked once a game second, as often as the fog tiles capture.
    void RevealWhereItStands();
    // The debug fog switch: turned on, every revealer clears its area again.
    void OnFowChange(bool isOn) {
        if (isOn) Activation();
    }
    // Off while its object is gone for good: its collider stays off whatever reveals; back on,
    // it is as a revealable revealer is.
    void SetTouchable(bool on);

private:
    // The node's key, else the beast's, else its own; a reference, as each start asks every revealer.
    const std::string& Key();
    void SetMaskEnabled(bool on);
    // The touch camera's zoom-out limit follows what has been revealed.
    void ReinitZoom();
    eng::Routine ReEnableCollider();

    bool isRevealable = false;
    bool isTouchable_ = true;
    static constexpr float kRestampStep = 0.5f;  // units walked before it clears the shade again
    bool hasStamped_ = false;
    bool hasDisc_ = false;  // the disc its mask last cleared, at discAt_ of discRadius_
    eng::Vec3 lastStamp_;
    eng::Vec3 discAt_;
    float discRadius_ = 0;
    // The key last found or put among the world's records, and the records' losses then:
    // workers pass by every second, and till a key goes the records still hold it.
    std::string recordedKey_;
    std::uint64_t recordedIn_ = 0;
};

}  // namespace game
