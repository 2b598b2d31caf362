#pragma once
// The toast: one line shown for 1.5 s of game time when an action cannot be done ("Need more
// land!", "Wait for tomorrow!"), and when progress could not be saved. A new toast replaces the
// one showing and gets the full time.
#include <string>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "engine/ui/text.h"

namespace game {

class Not_Enough_Cost : public eng::Component, public eng::WorldInstance<Not_Enough_Cost> {
public:
    // Of(world) (eng::WorldInstance): the first one created.
    static constexpr float kShowSeconds = 1.5f;

    eng::Ref<eng::Entity> objPopUp;  // kept apart from this component's own object
    eng::Ref<eng::Text> txtDescription;
    eng::RoutineHandle notEnoughCostCoroutine;

    void Show(const std::string& text);
    void ShowToastMessage(const std::string& text) { Show(text); }
    // The toast of the scene's one instance; nothing without one.
    static void Toast(const eng::World& world, const std::string& text) {
        if (Not_Enough_Cost* toast = Of(world)) toast->Show(text);
    }
    void StartNotEnoughCostCoroutine(float showTimer = 1);

    void OnCreate() override;

private:
    eng::Routine Countdown(float showTimer);
};

}  // namespace game
