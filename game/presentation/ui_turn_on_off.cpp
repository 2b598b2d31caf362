/*
 * Switches lists of objects on or off, at once or one per delay. The lists are set beforehand or
 * filled from children. The delayed variant works out its step length in PrepareDelay and then
 * walks the list in a routine, so PrepareDelay has to run before the routine starts.
 */
#include "game/presentation/ui_turn_on_off.h"

#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/entity.h"

namespace game {
namespace {

void DirectChildren(eng::Entity& e, std::vector<eng::Ref<eng::Entity>>& out) {
    // Goes one level down only; deeper objects follow their parent's state.
    for (eng::Transform* child : e.transform().children()) out.push_back(&child->entity());
}

}  // namespace

void UI_TurnOffOnActive::OnCreate() {
    if (CollectChildren) collectChildren();
}

// Appends to what the list already holds, whereas CollectChild clears it first.
void UI_TurnOffOnActive::collectChildren() { DirectChildren(entity(), gameObjects); }

void UI_TurnOffOnActive::DoAction() {
    for (auto& obj : gameObjects)
        if (obj) obj->SetActive(ShowInstead);
}

void UI_TurnOffOnActive::ShowEverything() {
    ShowInstead = true;
    DoAction();
}

void UI_TurnOffOnActive::HideEverything() {
    ShowInstead = false;
    DoAction();
}

void UI_TurnOnDelayOrder::OnCreate() {
    if (CollectChildrenOnAwake) CollectChild();
}

void UI_TurnOnDelayOrder::OnEnable() {
    if (CollectChildrenOnEnabled) CollectChild();
    if (!DoOnEnable) return;
    if (turnOffInstead) {
        HideUpEverythingWithDelay();
        return;
    }
    // The reveal starts from an all-hidden list, otherwise objects already on would not appear in
    // turn.
    HideEverything();
    ShowUpEverythingWithDelay();
}

void UI_TurnOnDelayOrder::CollectChild() {
    gameObjects.clear();
    DirectChildren(entity(), gameObjects);
}

void UI_TurnOnDelayOrder::HideEverything() {
    for (auto& obj : gameObjects)
        if (obj && obj->activeSelf()) obj->SetActive(false);
}

void UI_TurnOnDelayOrder::PrepareDelay() {
    // Game-time waits shrink as the scale grows, so the factor cancels it: 0.05 at scale 2 gives
    // 0.1 game seconds, which pass in 0.05 real ones.
    acutalDelay = useRealTime ? delayPerObject * eng::Time::Get().timeScale : delayPerObject;
}

void UI_TurnOnDelayOrder::ShowUpEverythingWithDelay() {
    PrepareDelay();
    StartRoutine(ShowSequence());
}

void UI_TurnOnDelayOrder::HideUpEverythingWithDelay() {
    PrepareDelay();
    StartRoutine(HideSequence());
}

eng::Routine UI_TurnOnDelayOrder::Step() {
    // Stopped game time would hold the reveal for good, so it goes on in real time.
    if (eng::Time::Get().timeScale == 0) co_await eng::WaitRealSeconds(delayPerObject);
    else co_await eng::WaitSeconds(acutalDelay);
}

eng::Routine UI_TurnOnDelayOrder::ShowSequence() {
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        if (gameObjects[i]) gameObjects[i]->SetActive(true);
        // The wait follows the switch, so the first object appears without delay.
        co_await Step();
    }
}

eng::Routine UI_TurnOnDelayOrder::HideSequence() {
    // One extra step up front: at 0.05 the first object goes off after 0.1, the second after 0.15.
    co_await Step();
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        co_await Step();
        if (gameObjects[i]) gameObjects[i]->SetActive(false);
    }
}

void Turn_Off::OnStart() { entity().SetActive(false); }

void Turn_Off_When_Not_Development::TurnOff() {
    if (eng::BuildInfo::IsDevelopmentBuild()) return;
    for (auto& obj : objs)
        if (obj) obj->SetActive(false);
}

}  // namespace game
