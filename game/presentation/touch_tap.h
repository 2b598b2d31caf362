#pragma once
// Turns a tap on the map into one typed event. It sits on the tap surface beneath the whole
// interface, so presses on panels and HUD never reach it. A release within 50 pixels of its
// press is a tap: a ray from the play camera picks the most important tagged collider on it.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer_handler.h"

namespace eng {
class Camera;
class Entity;
}  // namespace eng

namespace game {

class Touch_Tap : public eng::Component, public eng::PointerHandler {
public:
    using OnTap = eng::StaticEvent<eng::Entity*>;  // the object of the chosen collider
    using OnAnyTap = eng::StaticEvent<eng::Vec3>;  // the world point under the finger

    static eng::Static<bool> isTouching;  // a press on the surface not yet settled

    static OnAnyTap onAnyTap;
    // The tags whose objects have one receiver each (the workers, the request and visitor bubbles)
    // raise no event: their colliders carry a Tap_Target.
    static OnTap onReviewmanTap, onMuseumRoomSwitchTap, onPortalEntranceTap, onMuseumTakedownBubbleTap,
        onMuseumExitBubbleTap, onMuseumPanBubbleTap, onDailyTextBubbleTap, onScareBeastBubbleTap,
        onMuseumBubbleTap, onRepairBubbleTap, onHouseHealingUpgradeBubbleTap, onKingTap, onPortalTap,
        onLandmarkTap, onTreasureHoleTap, onDungeonTap, onDecorationBonusTap, onDecorationBonusBubbleTap;

    static constexpr float kTapSlop = 50;     // pixels between press and release, inclusive
    static constexpr float kRayLength = 500;  // world units

    eng::Vec3 lastTapPos;
    eng::RoutineHandle pointerUpCoroutine;
    eng::Ref<eng::Camera> m_camera;

    // The priority of a collider tag (1..28, higher wins), 0 for any other tag.
    static int TagPriority(const std::string& tag);
    // The tapped object among hits in query order: the highest priority among the objects someone
    // hears (their Tap_Target's receiver, or a listener of their tag's event), the earlier of equals.
    static eng::Entity* Choose(const std::vector<eng::Entity*>& hits, int& bestPriority);

    void OnPointerDown(const eng::PointerData& p) override;
    void OnPointerUp(const eng::PointerData& p) override;
    // Dispatch at a screen point.
    void DoRay(eng::Vec2 screen);
    // Taps object as a ray that met only it would; false when nobody hears it. The headless
    // player's taps take this path.
    static bool TapTagged(eng::Entity& object);

  private:
    // Hands the chosen object's tap to its Tap_Target, or raises its tag's event.
    static void Dispatch(eng::Entity& chosen, int priority);
    eng::Routine PointerUpCoroutine();
};

}  // namespace game
