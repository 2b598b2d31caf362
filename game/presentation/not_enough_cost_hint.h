#pragma once
// A hint line inside an open panel ("Need 5 Stone", "Too tired!"), shown for a time of game
// time; any panel that hides takes it away at once.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace game {

class Not_Enough_Cost_Hint : public eng::Component {
public:
    eng::Ref<eng::Entity> obj;
    eng::Ref<eng::Text> txt;
    eng::RoutineHandle timerCoroutine;

    void SetText(const std::string& text, float timer);
    // Handler of the panels' hide event, heard from creation on.
    void Base_Panel_onHidePanel();
    void OnCreate() override;

private:
    eng::Routine Countdown(float timer);
};

}  // namespace game
