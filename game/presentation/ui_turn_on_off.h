#pragma once
// Small switches designers put on interface objects: a list switched on or off whenever the
// component is enabled, a list revealed (or hidden) one object after another, an object that
// switches itself off at start, and objects switched off outside development builds.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class UI_TurnOffOnActive : public eng::Component {
public:
    std::vector<eng::Ref<eng::Entity>> gameObjects;
    bool CollectChildren = false;
    bool ShowInstead = false;

    explicit UI_TurnOffOnActive(bool collectChildren = false) : CollectChildren(collectChildren) {}

    void ShowEverything();
    void HideEverything();
    void DoAction();
    void collectChildren();

    void OnCreate() override;
    void OnEnable() override { DoAction(); }
};

class UI_TurnOnDelayOrder : public eng::Component {
public:
    std::vector<eng::Ref<eng::Entity>> gameObjects;
    float delayPerObject = 0.05f;
    bool CollectChildrenOnAwake = false;
    bool CollectChildrenOnEnabled = false;
    bool turnOffInstead = false;
    bool DoOnEnable = false;
    bool useRealTime = true;  // a step lasts delayPerObject of real time
    float acutalDelay = 0.05f;

    void CollectChild();
    void HideEverything();
    void ShowUpEverythingWithDelay();
    void HideUpEverythingWithDelay();

    void OnCreate() override;
    void OnEnable() override;

private:
    void PrepareDelay();
    eng::Routine Step();
    eng::Routine ShowSequence();
    eng::Routine HideSequence();
};

class Turn_Off : public eng::Component {
public:
    void OnStart() override;
};

class Turn_Off_When_Not_Development : public eng::Component {
public:
    std::vector<eng::Ref<eng::Entity>> objs;
    void TurnOff();
    void OnStart() override { TurnOff(); }
};

}  // namespace game
