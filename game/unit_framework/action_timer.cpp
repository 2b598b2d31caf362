/*
 * Runs the dots behind a label's text and lends labels out of a pool. Enabling a label starts its
 * text routine, which rewrites the text once per second of game time. A unit holds its label
 * through ShowHeld and ends with ReleaseHeld.
 */
#include "game/unit_framework/action_timer.h"

#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"

namespace game {

void Action_Timer::OnEnable() {
    // Without this a second enable could leave two routines writing the same label.
    StopRoutine(text_);
    text_ = StartRoutine(TextRoutine());
}

eng::Routine Action_Timer::TextRoutine() {
    // The frame's wait lets whoever enabled the label call SetText first; a text still empty then
    // ends the routine until the next enable.
    co_await eng::NextFrame{};
    if (text.empty()) co_return;
    // The dots run 0, 1, 2, 3 and back to 0, and text is read afresh each round.
    for (int dots = 0;; dots = dots >= 3 ? 0 : dots + 1) {
        if (!entity().activeInHierarchy()) co_return;
        if (txt) txt->text = isNotUsingDot ? text : text + "<size=150%>" + std::string(static_cast<std::size_t>(dots), '.') + "</size>";
        dotSeconds_ = 0;
        co_await eng::StepEachFrame{&CountDotSecond};
    }
}

bool Action_Timer::CountDotSecond(eng::Component& self) {
    float& t = static_cast<Action_Timer&>(self).dotSeconds_;
    t += Debugger::GameDeltaTime();
    return t >= 1;
}

Action_Timer* Action_Timer_Pooling::Take(const eng::World& world) {
    Action_Timer_Pooling* pool = Of(world);
    eng::Entity* e = pool ? pool->GetUnusedObject() : nullptr;
    return e ? e->GetComponent<Action_Timer>() : nullptr;
}

void Action_Timer_Pooling::GiveBack(Action_Timer& timer) {
    if (Action_Timer_Pooling* pool = Of(timer.world())) pool->ReturnObject(&timer.entity());
    else timer.entity().SetActive(false);
}

eng::Entity* Action_Timer_Pooling::ShowHeld(const eng::World& world, eng::Ref<Action_Timer>& timer,
                                           eng::Ref<eng::Entity>& obj, std::optional<eng::Vec3> at) {
    if (!timer) {
        timer = Take(world);
        obj = timer ? &timer->entity() : nullptr;
    }
    eng::Entity* label = obj.get();
    if (!label) return nullptr;
    label->SetActive(true);
    if (at) label->transform().SetPosition(*at);
    return label;
}

void Action_Timer_Pooling::ReleaseHeld(eng::Ref<Action_Timer>& timer, eng::Ref<eng::Entity>& obj) {
    if (Action_Timer* t = timer.get()) GiveBack(*t);
    // Both refs are cleared so the next ShowHeld takes a label anew.
    timer.reset();
    obj.reset();
}

}  // namespace game
