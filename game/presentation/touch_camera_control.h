#pragma once
// The game's side of the map camera's touch control, beside eng::TouchCamera on the camera rig:
// it tells the interface of pans (with the bars a pan brings up) and zooms through static
// events, holds the cheat switch of the zoom-out limit, and keeps the camera's centre over the
// discovered map, so a player who pans into the fog is brought back, and some discovered ground
// in view whatever the shape of what is discovered.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/touch_camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class Touch_Camera_Control : public eng::Component, public eng::WorldInstance<Touch_Camera_Control> {
public:
    using OnDrag = eng::StaticEvent<bool, int>;
    using NoArg = eng::StaticEvent<>;

    // (isDragging, dragPanelControl), whenever the touch camera's drag changes, and once when it
    // starts.
    static OnDrag onDrag;
    static NoArg onZoom;  // after any zoom by pinch, wheel or spring

    // Of(world) (eng::WorldInstance): the first one created.
    int dragPanelControl = 0;  // the bars a pan brings up (a Lower_Panel::PanelControl)
    bool isCheat = false;      // the zoom-out limit ignores the discovered share
    eng::Ref<eng::TouchCamera> touchCamera;  // the one on the same object, added before this

    // How far past the discovered area the camera's centre may rest: the fog beyond is seen
    // at the rim of the view, never roamed.
    static constexpr float kDiscoveredRim = 1;

    void OnCreate() override;
    // Recomputes the touch camera's zoom-out limit with the cheat switch set as given.
    void InitZoom(bool cheat);
    // The x-z area discovered so far (it only grows); the camera springs back to it and its rim.
    // showsLand tells whether a view's x-z area holds discovered ground: no pan leaves it none.
    static void KeepOnDiscovered(const eng::World& world, const eng::Rect& discovered,
                                 std::function<bool(const eng::Rect&)> showsLand);
};

}  // namespace game
