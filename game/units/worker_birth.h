#pragma once
// The birth parts a worker carries, and the scene's birth companions. In this game nobody is ever
// pregnant and nothing starts a birth (a birth request reaches the group without them), so they
// are an interface only: the walk into a house, the countdown there once the whole group is in,
// the end-of-birth event and its answer, and the pregnancy marker, which stays hidden.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/presentation/pooling.h"

namespace game {

class Worker;
class Worker_Group;
class Object_Resources;
class Action_Timer;

class Worker_Birth : public eng::Component, public Holder_Access {
public:
    using OnFinish = eng::StaticEvent<Worker_Group*>;
    static OnFinish onFinish;  // a birth ended, with the worker's group

    eng::Ref<Worker> worker;
    float gaveABirthTimer = 0;
    eng::Ref<Object_Resources> object_Resources;  // the house of the birth
    std::function<void()> orderCallback;         // run back at the group's slot
    bool isGivingBirth = false;
    std::vector<eng::Ref<eng::Entity>> objsToTurnOff;  // hidden inside the house
    eng::Ref<eng::Entity> objActionTimer;
    eng::Ref<Action_Timer> actionTimer;

    static constexpr float kHouseStoppingDistance = 1;
    static constexpr float kLabelRise = 2;  // over the house's own progress height
    static constexpr const char* kBirthingText = "Birthing";

    void OnCreate() override;
    // Straight to the house (the slot is not handed back); callback runs once back at the group.
    void GaveABirth(Object_Resources* house, std::function<void()> callback);
    // Inside: the figure hides, and the last of the group in starts the birth's countdown.
    void OnReachLargeBuildings();
    void SetActiveObjects(bool isOn);
    // The progress label, taken from the pool at first use and placed over the birth's house.
    eng::Entity* m_ObjActionTimer();
    Action_Timer* m_ActionTimer() const { return actionTimer.get(); }
    // A point near center within the drop ranges, on the navigation mesh.
    eng::Vec3 RandomBirthPosition(eng::Vec3 center);
    // The group's birth is over: the figure shows again and walks back to a slot of its place.
    void Worker_Birth_onFinish(Worker_Group* group);
    void OnReachIdlePosition();

private:
    // Counts the settings' birth time down in game time, the label filling, then ends the birth.
    eng::Routine BirthRoutine();
    void HideLabel();

    eng::RoutineHandle birth_;
};

// The scene's birth companion: it hears the time away and has nothing to catch up.
class Birth : public eng::Component, public Holder_Access {
public:
    void OnCreate() override;
    void Play_Scene_Controller_onTimePassed() {}
};

class Worker_Pregnant : public eng::Component {
public:
    eng::Ref<eng::Entity> objPregnant;
    Worker_Group_Type worker_Group_Type = Worker_Group_Type::Null;  // nothing reads it

    void OnCreate() override { Hide(); }
    void Hide();
    void Show() {}  // no caller; the marker stays hidden
    Worker_Group_Type m_WorkerGroupType() const { return worker_Group_Type; }
    void m_WorkerGroupType(Worker_Group_Type t) { worker_Group_Type = t; }
};

class Birth_Process_Hover : public eng::Component {
public:
    eng::Ref<eng::Text> txt;
    void SetTimeLeft(const std::string& timeLeft);
};

class Birth_Process_Pooling : public Template_Pooling<Birth_Process_Pooling> {
public:
    static constexpr const char* kBirthProcessTemplate = "Birth_Process_Hover";
};

}  // namespace game
