#include "game/units/beasts/beast.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/beasts/beast_projectile.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_movement.h"
#include "game/unit_framework/unit_animations.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker.h"
#include "game/world/red_sprite.h"
#include "game/world/resources_drop.h"

namespace game {

Beast::OnBeastSync Beast::onBeastSync;
Beast::OnAggressiveDead Beast::onAggressiveDead;
Beast::OnResourceDropped Beast::onResourceDropped;

namespace {

const GameSettingData& Tuning(Scriptable_Object_Holder* holder) {
    static const GameSettingData defaults;
    const Game_Settings* s = holder ? holder->m_GameSettings() : nullptr;
    return s ? s->gameSettingData : defaults;
}

}  // namespace

// --- set-up ---

void Beast::OnStart() {
    if (!m_IsBoss()) Initialize(nullptr);
}

void Beast::OnEnable() {
    if (!m_IsBoss()) return;
    Save_Data* data = WorldData();
    Save_Damaged_Resources::Data* record = data ? data->save_Damaged_Resources.GetData(m_UID()) : nullptr;
    Initialize(record);
}

void Beast::Initialize(const Save_Damaged_Resources::Data* saveData) {
    SetEnabled(true);  // a dead beast waits switched off
    isStartPositionStored = false;
    hp = maxHp = beast_Data ? beast_Data->hp : 0;
    m_AtkRange();
    m_AttackDamage();
    attackCooldown = beast_Data ? beast_Data->atkCd : 0;
    Base_Object& body = m_Body();
    // A hunter walks at its worker's own speed.
    if (Object_Movement* m = body.m_ObjectMovement(); m && !m_Worker()) m->m_MoveSpeed(m_MoveSpeed());
    currentDropped = 0;
    maxDrop = beast_Data ? beast_Data->maxDrop : 0;
    if (Object_Animation* a = body.m_ObjectAnimation()) {
        if (a->animator && beast_Data && !beast_Data->animatorController.empty())
            a->animator->SetController(unit_animations::Controller(beast_Data->animatorController));
        a->Setup();
    }
    if (eng::SpriteRenderer* r = spriteRenderer.get()) r->color = eng::Color::White();
    if (beast_Data && beast_Data->isWandering && !isAggressive) StartIdle();
    if (Object_Animation* a = body.m_ObjectAnimation()) a->PlayIdle();
    ShowHP(false);
    // A boss restored from its record keeps the damage it took; one the record says was killed
    // comes back dead, without its loot a second time.
    if (saveData) {
        if (saveData->isDead || saveData->damage >= maxHp) {
            Dead(nullptr, true);
        } else {
            hp = maxHp - std::max(0.0f, saveData->damage);
            SetHPFill(maxHp > 0 ? hp / maxHp : 1);
        }
    }
    SetBodyColorToNormal();
    if (!isAggressive && !(beast_Data && beast_Data->isWorker)) onBeastSync.Invoke(this);
    std::string name = entity().name();
    if (const auto at = name.find(kDeadPrefix); at != std::string::npos) {
        name.erase(at, std::string(kDeadPrefix).size());
        entity().SetName(name);
    }
}

// --- stats, read from the design data when asked ---

float Beast::m_AtkRange() {
    atkRange = beast_Data ? beast_Data->atkRange : 0;
    return atkRange;
}

float Beast::m_AttackDamage() {
    attackDamage = beast_Data ? beast_Data->atkDmg : 0;
    return attackDamage;
}

float Beast::m_AttackCooldown() {
    // Shortened by the game-speed factor read now and then counted down in game time, so a faster
    // game quickens the fights twice over. A paused game (factor 0) keeps the plain cooldown.
    const float factor = Debugger::speedChange();
    const float cd = beast_Data ? beast_Data->atkCd : 0;
    attackCooldown = factor > 0 ? cd / factor : cd;
    return attackCooldown;
}

float Beast::m_MoveSpeed() {
    float speed = beast_Data ? beast_Data->moveSpeed : 0;
    const GameSettingData& g = Tuning(m_ScriptableObjectHolder());
    if (m_Body().m_ObjectState().m_State() == Object_State::State::Dead && g.isInjuredWhenLose)
        speed *= g.injuredSpeedMultiplier;
    return speed;
}

float Beast::m_ActionSpeed() {
    const Object_Animation* a = m_Body().m_ObjectAnimation();
    float length = a ? a->m_GetActionClipLength() : 0;
    if (!m_Worker()) return length;
    if (const float penalty = m_AttackSpeedPenaltyPercent(); penalty > 0) length *= 1 + penalty / 100;
    const float classSpeed = Tuning(m_ScriptableObjectHolder()).workerActionSpeedMultiplierHunter;
    return classSpeed > 0 ? length / classSpeed : length;
}

void Beast::SetBodyColorToNormal() {
    if (Red_Sprite* red = red_Sprite.get()) red->SetToNormalColor();
}

void Beast::StoreDamaged() {
    if (Save_Data* data = WorldData()) data->save_Damaged_Resources.StoreDamagedBeast(m_UID(), maxHp - std::max(0.0f, hp), m_IsDead());
}

void Beast::OnFullyHealed() {
    Base_Object& body = m_Body();
    body.m_ObjectState().m_State(Object_State::State::Idle);
    if (Object_Movement* m = body.m_ObjectMovement()) m->m_MoveSpeed(m->baseMoveSpeed);
    if (Beast_Command* c = m_BeastCommand()) c->RepeatCurrentWork(false, false);
}

void Beast::PlayIdleWhenEnemyIsDead() {
    if (Object_Animation* a = m_Body().m_ObjectAnimation()) a->PlayIdle();
}

void Beast::Heal(float power) {
    hp = std::min(maxHp, hp + power);
    SetHPFill(maxHp > 0 ? hp / maxHp : 1);
}

// --- idle and wander ---

void Beast::StartIdle() {
    const eng::Vec2 range = beast_Data ? beast_Data->idleTimerMinMax : eng::Vec2{};
    idleTimer = eng::Random::Global().Range(range.x, range.y);
    StopRoutine(idle_);
    idle_ = StartRoutine(IdleRoutine());
    // Its waits ask whether the body shows only after the body was switched.
    if (eng::SpriteRenderer* body = spriteRenderer.get()) body->WakeOnSwitch(idle_);
}

eng::Routine Beast::IdleRoutine() {
    co_await eng::NextFrame{};
    const bool wanders = beast_Data && beast_Data->isWandering;
    if (wanders && !isStartPositionStored) {
        isStartPositionStored = true;
        startPosition = transform().position();
    }
    // Asked as Ref::get would, from the renderer's own lines: the beast's are not fetched. The
    // beast's Ref, set once at its making, keeps the lifetime. Asked only after the body was
    // switched (StartIdle), so a long pause reads nothing of it a frame. The switch heard is its
    // being active and enabled, which is its enabled flag while the beast idles: the body's
    // object is switched off only with the beast's, which ends the idle.
    const eng::SpriteRenderer* body = spriteRenderer.get();
    const eng::Lifetime* life = body ? body->lifetime() : nullptr;
    const auto shown = [body, life] { return life && life->alive && body->activeAndEnabledState(); };
    while (idleTimer > 0) {
        // Under the fog the body is switched off and the pause does not run: it waits to be
        // shown, at the same turn of the frame as the countdown's.
        if (!shown()) {
            co_await eng::WaitUntil(shown, eng::Ask::WhenWoken);
            continue;
        }
        idleTimer = std::max(0.0f, idleTimer - Debugger::GameDeltaTime());
        // The rest is counted by the world at this turn of each frame while shown.
        if (idleTimer > 0) co_await eng::CountDown{idleTimer, &Debugger::GameDeltaTime, shown, eng::Ask::WhenWoken};
    }
    if (wanders) MoveTo(RandomWanderPosition(startPosition), nullptr, true, kWanderStopDistance, false);
}

void Beast::MoveTo(eng::Vec3 target, Callback callback, bool isWandering, float stopDistance, bool isFromDead) {
    if (m_IsDead() && !isFromDead) return;
    moveCallback = std::move(callback);
    Base_Object& body = m_Body();
    if (Object_Movement* m = body.m_ObjectMovement()) m->m_MoveSpeed(m_MoveSpeed());
    if (isWandering) {
        body.m_ObjectState().m_State(Object_State::State::Wander);
        wanderingPos = target;
    } else if (!isFromDead) {
        body.m_ObjectState().m_State(Object_State::State::Walk);
    }
    if (Object_Animation* a = body.m_ObjectAnimation()) a->PlayWalk();
    if (Beast_Command* c = m_BeastCommand()) c->OrderToMove(target, [this] { OnMoved(); }, stopDistance);
}

void Beast::OnMoved() {
    Base_Object& body = m_Body();
    if (body.m_ObjectState().m_State() != Object_State::State::Dead) body.m_ObjectState().m_State(Object_State::State::Idle);
    if (Object_Animation* a = body.m_ObjectAnimation()) {
        if (targetEnemy && !m_Worker()) a->PlayIdleAggroClip();
        else a->PlayIdle();
    }
    if (moveCallback) {
        Callback c = std::move(moveCallback);
        moveCallback = nullptr;
        c();
    } else {
        StartIdle();
    }
}

eng::Vec3 Beast::RandomWanderPosition(eng::Vec3 center) {
    eng::Random& random = eng::Random::Global();
    const float range = beast_Data ? beast_Data->wanderRange : 0;
    auto draw = [&] { return center + eng::Vec3{random.Range(-range, range), 0, random.Range(-range, range)}; };
    eng::Vec3 point = draw();
    static constexpr eng::Vec3 kDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    const eng::Vec3 step = kDirections[random.Range(0, 4)];
    eng::NavAgent* agent = entity().GetComponent<eng::NavAgent>();
    if (!agent) return point;
    // An agent off the mesh steps towards it, a bounded number of times.
    for (int i = 0; i < kMaxWarpSteps && !agent->IsOnMesh(); ++i) agent->Warp(agent->position() + step);
    for (int i = 0; i < kPointDraws; ++i) {
        if (agent->FindsPathTo(point)) return point;
        point = draw();
    }
    return point;
}

eng::Vec3 Beast::RandomBossAttackPosition(float r) {
    eng::Random& random = eng::Random::Global();
    const eng::Vec3 at = transform().position();
    auto draw = [&] { return at + eng::Vec3{random.Range(-r, r), 0, random.Range(-1.5f * r, -r)}; };
    const eng::NavMesh* nav = world().FindService<eng::NavMesh>();
    eng::Vec3 point = draw();
    for (int i = 0; i < kPointDraws; ++i) {
        eng::NavHit hit;
        if (nav && nav->SamplePosition(point, kMeshSampleDistance, hit)) return point;
        point = draw();
    }
    return point;
}

// --- queries ---

void Beast::m_TargetEnemy(Beast* b) {
    targetEnemy = b;
    if (b) lastEnemy = b;
}

bool Beast::m_IsTargetEnemyDead() {
    Beast* enemy = targetEnemy.get();
    if (!enemy) return true;
    if (!enemy->m_IsDead()) return false;
    if (Beast_Command* c = m_BeastCommand()) c->RepeatCurrentWork(false, false);
    return true;
}

void Beast::m_TargetWorker(Worker_Hurt* w) { targetWorker = w; }

bool Beast::m_IsTargetWorkerDead() {
    const Worker_Hurt* w = targetWorker.get();
    if (!w) return true;
    if (!w->IsHurted()) return false;
    // A fallen victim is let go, so no later blow or walk aims at it.
    targetWorker.reset();
    if (Beast_Command* c = m_BeastCommand()) c->RepeatCurrentWork(false, false);
    return true;
}

void Beast::RunEnemyTakeDamage() {
    // Every blow costs a worker one hit point, whatever the beast's damage.
    if (Worker_Hurt* victim = targetWorker.get()) {
        victim->TakeDamage(this, 1);
        return;
    }
    Beast* enemy = targetEnemy.get();
    if (!enemy) return;
    enemy->TakeDamage(m_AttackDamage(), this, nullptr);
    if (enemy->m_IsDead()) ShowHP(false);
}

bool Beast::m_IsFinishHunt() {
    if (m_IsDead()) return false;
    const Beast* enemy = targetEnemy.get();
    return !enemy || !enemy->entity().activeInHierarchy() || enemy->m_IsDead();
}

eng::Vec3 Beast::m_TakeDamagePosition() const {
    return takeDamagePosition ? takeDamagePosition->transform().position() : transform().position();
}

eng::Vec3 Beast::currentTargetPosition() {
    if (m_Body().m_ObjectState().m_State() == Object_State::State::Wander) return wanderingPos;
    if (const Beast* enemy = targetEnemy.get()) return enemy->transform().position();
    return {};
}

Beast_Command* Beast::m_BeastCommand() { return Sibling(beast_Command); }

// --- the projectile pool ---

Beast_Projectile* Beast::GetAvailableProjectiles() {
    Beast_Projectile* p = nullptr;
    while (!p && !projectileNotUsed.empty()) {
        p = projectileNotUsed.front().get();
        projectileNotUsed.erase(projectileNotUsed.begin());
    }
    if (!p) {
        eng::Entity* obj = world().HasTemplate(objProjectile) ? world().Instantiate(objProjectile) : nullptr;
        p = obj ? obj->GetComponent<Beast_Projectile>() : nullptr;
        if (!p) {
            // No template: a bare shot that flies unseen, so the fight still lands its hits.
            eng::Entity& bare = world().CreateEntity("Projectile");
            p = &bare.AddComponent<Beast_Projectile>();
        }
    }
    projectileInUse.emplace_back(p);
    p->entity().SetActive(true);
    return p;
}

void Beast::ReturnProjectile(Beast_Projectile* p) {
    if (!p) return;
    p->entity().SetActive(false);
    auto it = std::find(projectileInUse.begin(), projectileInUse.end(), p);
    if (it == projectileInUse.end()) return;
    projectileInUse.erase(it);
    projectileNotUsed.emplace_back(p);
}

// --- the HP bar ---

void Beast::ShowHP(bool isShow) {
    if (Beast_HUD* hud = beast_HUD.get()) hud->ShowHpHUD(isShow);
}

void Beast::SetHPFill(float amount) {
    if (Beast_HUD* hud = beast_HUD.get()) hud->SetHPFill(amount);
}

}  // namespace game
