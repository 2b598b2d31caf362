#pragma once
// The loading overlay: it stays over the play scene until the intro's first screen fade-in has
// begun, then blends out for a second and goes. Effect pools stay quiet while it is up.
#include "engine/anim/animator.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/loading_screen_state.h"

namespace game {

class Loading_Screen_Dont_Destroy : public eng::Component, public Loading_Screen_State {
public:
    static constexpr float kBlendSeconds = 1;

    eng::Ref<eng::Animator> animator;  // plays the blend once enabled
    eng::RoutineHandle loadingScreenBlendCoroutine;

    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Routine Blend();
};

}  // namespace game
