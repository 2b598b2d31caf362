#pragma once
// Lays a clear overlay over the interface for a short time after a button press, so that a
// second, hasty press cannot reach the same or a neighbouring button while the first one acts.
// The overlay becomes the last child of the pressed element, is sized to the whole screen plus a
// margin and sorts above every canvas, so no strip of the screen stays uncovered.
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Tap_Blocker : public eng::Component, public Holder_Access, public eng::WorldInstance<Tap_Blocker> {
public:
    static constexpr float kDefaultTimer = 1.5f;
    static constexpr float kMargin = 10;  // interface units past every screen edge
    static constexpr int kSortOrder = 30000;  // above every canvas of the game

    // Of(world) (eng::WorldInstance): the last one created.

    eng::Ref<eng::Entity> objTapBlock;  // catches presses while active; inactive when idle

    // Blocks presses for timer seconds of engine time (stopped by time scale 0, not by the
    // game-speed factor). A block during a block moves the overlay and restarts the time.
    void BlockNow(eng::Entity& parentTo, float timer = kDefaultTimer);
    void OnHideBlocker();
    bool isBlocking() const { return objTapBlock && objTapBlock->activeSelf(); }

    void OnCreate() override;

private:
    void CoverScreen(eng::Entity& parentTo);
    eng::CallHandle hideCall_;
    void RaiseAboveAll();
};

}  // namespace game
