/*
 * Declares the component that joins a button's click to a timed block, with two flags whose object
 * lists are set at start and on each toggle.
 */
#pragma once
// A button add-on: a click cool-down in engine time, lock objects and notification objects.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace game {

class ButtonExtention : public eng::Component {
public:
    bool disableGraphicOnCoolDown = false;
    float coolDownDuration = 0.5f;
    // OnStart applies the value set here; after that the objects change only through ToggleLocks,
    // and the button's own clickability is not affected.
    bool isLocked = false;
    std::vector<eng::Ref<eng::Entity>> lockObjects;
    bool isNotificationOn = false;
    std::vector<eng::Ref<eng::Entity>> notificationsObjects;
    // Looked up on the same entity at first use when it was not assigned.
    eng::Ref<eng::Button> thisButton;

    eng::Button* ThisButton();
    void OnClickButton();
    void ToggleNotifications(bool on);
    void ToggleLocks(bool on);
    bool isCoolingDown() const { return coolDown.IsRunning(); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Graphic* ButtonGraphic();
    eng::Routine CoolDown();
    eng::RoutineHandle coolDown;
};

}  // namespace game
