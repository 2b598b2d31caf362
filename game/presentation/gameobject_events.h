#pragma once
// Runs bound callbacks at the lifecycle points of its object.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

class GameobjectEvents : public eng::Component {
public:
    eng::Event<> enable, disable, awake, start, destroy;

    void OnCreate() override { awake.Invoke(); }
    void OnEnable() override { enable.Invoke(); }
    void OnStart() override { start.Invoke(); }
    void OnDisable() override { disable.Invoke(); }
    void OnDestroy() override { destroy.Invoke(); }
};

}  // namespace game
