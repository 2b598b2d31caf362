#pragma once
// The pointing finger over the spot the player should tap: for the first tutorial's idle hint,
// the first raider, and the feature hints. Each time it is shown anew it asks the request panel
// to glide the camera there (range 0: no ring to speak of), unless the first tutorial waits for a
// tap on a spot already in view; a finger already shown only moves.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class Tutorial_Tap_Hint : public eng::Component, public eng::WorldInstance<Tutorial_Tap_Hint> {
public:
    using eng::WorldInstance<Tutorial_Tap_Hint>::Of;  // Instance: the first one created

    eng::Ref<eng::Entity> objMain;  // the finger; shown while active
    bool isFollow = false;
    eng::Ref<eng::Entity> target;
    eng::Vec3 targetOffset{};

    void OnCreate() override;
    void OnUpdate() override;

    void ShowTapHint(eng::Vec3 pos);
    void ShowTapHint(eng::Vec3 pos, eng::Vec3 fingerAdditional);
    void ShowTapHint(eng::Entity& target, eng::Vec3 offset, bool isFollow);
    void HideTapHint();
    bool IsShown() const { return objMain && objMain->activeSelf(); }

private:
    static bool IsGlideWanted(eng::Vec3 pos);
};

}  // namespace game
