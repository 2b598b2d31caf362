#pragma once
// The label with a fill bar over work in progress (a node, a house, a resting worker), and the
// pool that hands them out. A stored text is shown with one, two, three dots, one a second.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/pooling.h"

namespace game {

class Action_Timer : public eng::Component {
public:
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Image> imgFillAmount;
    std::string text;
    bool isNotUsingDot = false;

    void OnEnable() override;
    void SetText(const std::string& t, bool notUsingDot) {
        text = t;
        isNotUsingDot = notUsingDot;
    }
    void SetTimeLeft(const std::string& timeLeft) {
        if (txt) txt->text = timeLeft;
    }
    // Whether SetText(t, true) and SetTimeLeft(t) would change nothing.
    bool Shows(const std::string& t) const { return isNotUsingDot && text == t && (!txt || txt->text == t); }
    void SetTimeLeft(float fill) {
        if (imgFillAmount) imgFillAmount->SetFillAmount(fill);
    }

private:
    eng::Routine TextRoutine();
    // One frame of the dots' second: the world steps it without resuming the routine.
    static bool CountDotSecond(eng::Component& self);
    eng::RoutineHandle text_;
    float dotSeconds_ = 0;  // game time since the dots last changed
};

class Action_Timer_Pooling : public Template_Pooling<Action_Timer_Pooling> {
public:
    static constexpr const char* kTemplate = "Action_Timer";
    Action_Timer_Pooling() { prefab = kTemplate; }
    // A timer out of the pool, active, or null without a pool or template.
    static Action_Timer* Take(const eng::World& world);
    // A timer back to the pool (hidden where there is none).
    static void GiveBack(Action_Timer& timer);
    // A unit's own label, held in timer and obj: taken out of the pool at first use, then shown
    // and placed at `at` (when given) at every call; null without a pool.
    static eng::Entity* ShowHeld(const eng::World& world, eng::Ref<Action_Timer>& timer, eng::Ref<eng::Entity>& obj,
                                 std::optional<eng::Vec3> at);
    // A held label back to the pool, and forgotten.
    static void ReleaseHeld(eng::Ref<Action_Timer>& timer, eng::Ref<eng::Entity>& obj);
};

}  // namespace game
