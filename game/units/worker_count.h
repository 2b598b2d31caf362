#pragma once
// The HUD label of the number of hired workers, written by the King; it shakes when a
// newcomer finds no room.
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/text.h"
#include "game/presentation/panel_animations.h"

namespace game {

class Worker_Count : public eng::Component, public eng::WorldInstance<Worker_Count> {
public:
    // Of(world) (eng::WorldInstance): the first one created.
    eng::Ref<eng::Text> txtWorkerCount;
    eng::Ref<eng::Animator> animator;  // plays the counter's "Icon Shake Alert" when a hire finds no room

    void OnCreate() override { SetInstanceIfNone(); }
    void UpdateWorkerCount(const std::string& text) {
        if (txtWorkerCount) txtWorkerCount->text = text;
    }
    void PlayShakeAlert() {
        if (animator && animator->hasController()) animator->Play(panel_animations::kIconShakeAlert);
    }
};

}  // namespace game
