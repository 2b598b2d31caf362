#pragma once
// The HUD label of the number of hired workers, written by the King.
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "engine/ui/text.h"

namespace game {

class Worker_Count : public eng::Component, public eng::Singleton<Worker_Count> {
public:
    // Instance (eng::Singleton): the first one created.
    eng::Ref<eng::Text> txtWorkerCount;
    eng::Ref<eng::Animator> animator;  // not read at play time

    void OnCreate() override { SetInstanceIfNone(); }
    void UpdateWorkerCount(const std::string& text) {
        if (txtWorkerCount) txtWorkerCount->text = text;
    }
};

}  // namespace game
