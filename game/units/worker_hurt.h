#pragma once
// A worker's hit points and injury: the blows of beasts, the knock-out, the body's red, grey or
// normal tint, and the worker's side of a stay in a house (the walk in, the figure hidden, the
// countdown on game time and the heal at its end).
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Worker;
class Worker_HP_HUD;
class Worker_Group;
class Beast;
class Object_Resources;
class Action_Timer;
class Red_Sprite;
class Take_Damage_Animation;

class Worker_Hurt : public eng::Component, public Holder_Access {
public:
    using OnCallForHelp = eng::StaticEvent<Worker_Hurt*>;
    using OnHealed = eng::StaticEvent<Worker*>;
    static OnCallForHelp onCallForHelp;  // a blow left the worker on its feet
    static OnHealed onHealed;            // a healed worker goes back to its group

    static constexpr float kWalkStoppingDistance = 0.1f;
    static constexpr float kLabelRise = 2;  // over the house's own progress height
    static constexpr const char* kRestingText = "Resting";
    static constexpr float kFullHeal = 9999;  // heals a hunter's fighting part whole

    eng::Ref<Worker> worker;
    float healTimer = 0;  // seconds of game time left of the stay; 0 when none
    float maxTimer = 0;   // the stay's full length
    eng::Ref<Object_Resources> object_Resources;  // the house of the stay
    std::function<void()> orderCallback;          // run when the healed worker reaches its slot
    bool isHurt = false;                          // knocked out
    float hp = 3;
    float maxHp = 3;
    eng::Ref<Worker_HP_HUD> worker_HP_HUD;
    eng::Ref<Beast> attacker;  // the beast that struck last
    bool isFake = false;       // the stay runs without the worker's own progress label
    std::vector<eng::Ref<eng::Entity>> objsToTurnOff;  // hidden while inside a house
    eng::Ref<eng::Entity> objActionTimer;
    eng::Ref<Action_Timer> actionTimer;
    eng::Ref<eng::Entity> takeDamagePosition;  // where beasts aim
    bool isInitColor = false;
    eng::Ref<Red_Sprite> red_Sprite;
    eng::Ref<Take_Damage_Animation> take_Damage_Animation;

    void OnCreate() override;
    void OnStart() override;

    // The King's hire or restore (the record's isHurt), false for newcomers and visitors.
    void Initialize(bool isHurt);
    void TakeDamage(Beast* attacker, float dmg);
    void GoToHealing(Object_Resources* house, std::function<void()> orderCallback);
    void OnReachLargeBuildings();
    // Ends the stay without healing: routine, label, the house's animation and mark.
    void StopHealing();
    void Heal();
    // Inside a house: the first hidden part exists and is hidden.
    bool isReachLargeHouse() const;

    bool IsHurted() const { return isHurt; }
    Worker* m_Worker() const { return worker.get(); }
    float m_HealTimer() const { return healTimer; }
    void m_HealTimer(float v) { healTimer = v; }
    Object_Resources* m_ObjectResources() const { return object_Resources.get(); }
    float m_Hp() const { return hp; }
    void m_Hp(float v) { hp = v; }
    Beast* m_Attacker() const;
    Action_Timer* m_ActionTimer() const { return actionTimer.get(); }
    // The progress label, taken from the pool at first use and placed over the stay's house.
    eng::Entity* m_ObjActionTimer();
    eng::Vec3 m_TakeDamagePosition() const;
    bool IsStayRunning() const { return stay_.IsRunning(); }

    void RefreshBodyColor();
    void RefreshHurtState() { RefreshBodyColor(); }
    void HideHPBar();
    void HideHurtHover() {}
    void OnReachIdlePosition();
    void OnHurtReachIdlePosition();

private:
    eng::Routine StayRoutine();
    void KnockOut();
    float StayLength(Object_Resources& house);
    // The world's record of this worker, or null for a worker with no uid (newcomers, visitors).
    Save_Workers::Data* SavedRecord();
    Save_Workers* SavedWorkers();
    // Writes the worker's own copy and the world's record alike.
    void EditSave(const std::function<void(Save_Workers::Data&)>& edit);
    // Through the roster's own writes: knocked out (TakeDamage) or only the time (SetHealTimer).
    void SaveHealTimer(bool asHurt, float timer);
    float SavedHealTimer();
    void SetFigureShown(bool shown);
    void HideLabel();
    void EndStayAtHouse();
    // Refills the stamina of the group it healed in (unless a temporary one) and of its main group.
    void RestGroups(Worker_Group* current);
    void WalkBack(Worker_Group& group);

    eng::RoutineHandle stay_;
};

}  // namespace game
