#pragma once
// A creature that fights: a wild beast hunted for its loot, a boss guarding the map, a raider,
// and (through Hunter) every hunter worker, so one combat engine serves both sides. It idles and
// wanders round where it first stood, fights back whoever hits it, dies, drops its loot for the
// worker whose hit killed it, and a boss keeps its damage in the save.
//   beast.cpp         set-up, stats, idle and wander, moves, queries
//   beast_damage.cpp  hits, the choice of whom to fight back, death
//   beast_loot.cpp    the pickups of a kill and where they land
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/save_damaged_resources.h"
#include "game/world/beast_base.h"

namespace game {

class Beast_Command;
class Beast_HUD;
class Beast_Projectile;
class Beast_Respawn;
class Beast_Spawn;
class Beast_Regeneration;
class Aggressive_Beast;
class Take_Damage_Animation;
class Worker;
class Worker_Hurt;
struct Save_Data;

class Beast : public Beast_Base {
public:
    using OnBeastSync = eng::StaticEvent<Beast*>;
    using OnAggressiveDead = eng::StaticEvent<Beast*>;
    using OnResourceDropped = eng::StaticEvent<Beast*, Worker*>;
    using Callback = std::function<void()>;

    static OnBeastSync onBeastSync;            // a beast neither raiding nor a hunter was set up
    static OnAggressiveDead onAggressiveDead;  // a raider died
    static OnResourceDropped onResourceDropped;  // one pickup of a kill; the worker of the killing hit

    static constexpr float kWanderStopDistance = 0.1f;
    static constexpr int kPointDraws = 300;  // redraws of a wander or boss point; the next is taken as is
    static constexpr float kMeshSampleDistance = 0.01f;
    static constexpr int kMaxWarpSteps = 50;  // one-unit steps towards the mesh before a wander search
    static constexpr const char* kDeadPrefix = "(Dead)";

    eng::Ref<eng::SpriteRenderer> spriteRenderer, spriteRendererShadow;
    eng::Ref<Beast_HUD> beast_HUD;
    eng::Ref<eng::Entity> takeDamagePosition;  // where projectiles aimed at it land
    std::string objProjectile;                 // template of its projectiles
    std::vector<eng::Ref<Beast_Projectile>> projectileInUse, projectileNotUsed;
    eng::Ref<Beast_Regeneration> beast_Regeneration;
    eng::Ref<Take_Damage_Animation> take_Damage_Animation;
    std::vector<eng::Ref<Beast>> attackBackLists;  // who hit it and still fights it
    int currentDropped = 0, maxDrop = 0;
    std::vector<eng::Vec3> dropPositions;  // the pickups of the current kill
    eng::Vec3 regenPosition;
    float atkRange = 0, attackDamage = 0, attackCooldown = 0;
    eng::Ref<Beast> targetEnemy;
    eng::Ref<Beast> lastEnemy;  // the last unit given as its target
    eng::Ref<Worker_Hurt> targetWorker;  // the worker a raider is attacking
    eng::Vec3 wanderingPos;
    Callback moveCallback;
    bool isStartPositionStored = false;
    eng::Vec3 startPosition;
    float idleTimer = 0;
    eng::Ref<Aggressive_Beast> aggressive_Beast;
    eng::Ref<Beast_Spawn> beast_Spawn;
    eng::Ref<Beast_Respawn> beast_Respawn;

    void OnStart() override;
    void OnEnable() override;

    // Set-up; a save record (a boss's) restores it dead, without loot.
    void Initialize(const Save_Damaged_Resources::Data* saveData);
    // A hit: attackers is the unit that struck (null for a player's tap), worker the hunter's
    // worker behind it.
    void TakeDamage(float dmg, Beast* attackers, Worker* worker);
    void Dead(Worker* worker, bool isNoDrop);
    void Heal(float power);
    void StartIdle();
    void MoveTo(eng::Vec3 target, Callback moveCallback, bool isWandering, float stopDistance, bool isFromDead);
    void DropResources(Worker* worker);
    eng::Vec3 RandomDropPosition(eng::Vec3 center);
    bool IsDropCloseToOtherDrop(eng::Vec3 pos) const;
    eng::Vec3 RandomWanderPosition(eng::Vec3 center);
    // Where a unit with attack range r stands to fight this boss: in front of it, below it on z.
    eng::Vec3 RandomBossAttackPosition(float attackRange);

    // --- virtual hooks; Hunter overrides the worker's side ---
    virtual float m_AttackSpeedPenaltyPercent() { return 0; }
    virtual void SetBodyColorToNormal();
    virtual void StoreDamaged();
    virtual void Regeneration() {}
    virtual void GroupRegeneration() {}
    virtual void OnReachRegenerationArea() {}
    virtual void OnFullyHealed();
    virtual float m_AttackDamage();
    // The cooldown after an attack, seconds of game time.
    virtual float m_AttackCooldown();
    virtual void RunEnemyTakeDamage();
    virtual void PlayIdleWhenEnemyIsDead();
    virtual float m_MoveSpeed();
    // The unit whose body walks, acts and is drawn: the beast itself, or a hunter's worker.
    virtual Base_Object& m_Body() { return *this; }
    // The worker behind the unit: a hunter's, else null.
    virtual Worker* m_Worker() { return nullptr; }

    // --- queries ---
    float m_AtkRange();
    // The action clip length of the body's animation (a hunter's with its penalty and class speed).
    float m_ActionSpeed();
    bool m_IsFullyHeal() const { return hp >= maxHp; }
    bool m_IsHadDroppedResources();
    eng::Vec3 m_TakeDamagePosition() const;
    Beast* m_TargetEnemy() const { return targetEnemy.get(); }
    void m_TargetEnemy(Beast* b);
    Beast* m_LastEnemy() const { return lastEnemy.get(); }
    Worker_Hurt* m_TargetWorker() const { return targetWorker.get(); }
    void m_TargetWorker(Worker_Hurt* w);
    // Whether the target is missing or dead; a dead target makes the command go on with its work.
    bool m_IsTargetEnemyDead();
    bool m_IsTargetWorkerDead();
    bool m_IsFinishHunt();
    Beast_HUD* m_BeastHUD() const { return beast_HUD.get(); }
    Beast_Regeneration* m_BeastRegeneration() const { return beast_Regeneration.get(); }
    Aggressive_Beast* m_AggressiveBeast() const { return aggressive_Beast.get(); }
    Beast_Spawn* m_BeastSpawn() const { return beast_Spawn.get(); }
    Beast_Respawn* m_BeastRespawn() const { return beast_Respawn.get(); }
    eng::Vec3 m_RegenPosition() const { return regenPosition; }
    void m_RegenPosition(eng::Vec3 p) { regenPosition = p; }
    eng::Vec3 currentTargetPosition();
    Beast_Command* m_BeastCommand();

    // --- its projectile pool ---
    Beast_Projectile* GetAvailableProjectiles();
    void ReturnProjectile(Beast_Projectile* projectile);

private:
    eng::Routine IdleRoutine();
    void OnMoved();
    void ShowHP(bool isShow);
    void SetHPFill(float amount);
    void ChooseWhomToFight(Beast* attackers);
    void CleanAttackBackList();

    eng::RoutineHandle idle_;
    eng::Ref<Beast_Command> beast_Command;
};

}  // namespace game
