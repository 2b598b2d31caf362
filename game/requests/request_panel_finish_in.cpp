// The request's estimated finish time and its target and reward amounts.
// Time = walks (path length / speed, loaded walks / carrying speed) + work (hit points / rate)
// + stays and build timers: times added to times, each division guarded, never negative.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/foundation/debugger.h"
#include "game/foundation/game_setting_data.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/stamina_list.h"
#include "game/requests/request_panel.h"
#include "game/requests/work_eta.h"
#include "game/requests/worker_group.h"
#include "game/units/framework/object_movement.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_group.h"

namespace game {

namespace {

constexpr const char* kOrange = "<color=#fb8a22>";
constexpr float kUpgradeShare = 0.5f;  // an upgrade takes half the building's time

eng::NavAgent* AgentOf(Base_Object* w) {
    Object_Movement* m = w ? w->m_ObjectMovement() : nullptr;
    return m ? m->m_Agent() : nullptr;
}

float SpeedOf(Worker* w) {
    Object_Movement* m = w ? w->m_ObjectMovement() : nullptr;
    return m ? m->m_MoveSpeedWithoutStaminaPenalty() : 0;
}

float BaseSpeedOf(Worker* w) {
    Object_Movement* m = w ? w->m_ObjectMovement() : nullptr;
    return m ? m->baseMoveSpeed : 0;
}

float PathFrom(eng::Vec3 start, const eng::Entity& to, eng::NavAgent* agent) {
    return Nav_Path_Length::CalculatePathLength(to.transform().position(), start, agent);
}

House_Facts FactsOf(const Object_Resources& house) {
    House_Facts f;
    if (const Object_Resources_Data* d = house.m_ObjectResourcesData()) f.objectSize = d->objectSize;
    return f;
}

// The shortest plain decimal form: 30 -> "30", 12.5 -> "12.5".
std::string Plain(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The design numbers the estimate reads.
struct Design {
    Scriptable_Object_Holder* holder = nullptr;
    const GameSettingData* settings = nullptr;
    float carry = 1, dropOff = 0;
    Save_Data* world = nullptr;
    explicit Design(Request_Panel& p) : holder(p.m_ScriptableObjectHolder()) {
        const Game_Settings* gs = holder ? holder->m_GameSettings() : nullptr;
        settings = gs ? &gs->gameSettingData : nullptr;
        if (settings) carry = settings->workerCarrySpeedMultiplier;
        if (gs) dropOff = gs->dropOffDistance;
        Save* save = holder ? holder->m_Save() : nullptr;
        world = save ? save->GetWorldData() : nullptr;
    }
};

// Heal or rest: the walks to the houses, then the stay; birth: there and back, then the birth.
float HouseSeconds(Request_Panel& p, const std::vector<Worker*>& list, eng::NavAgent* agent,
                   eng::Vec3 start) {
    if (p.holdingResources.empty() || !p.holdingResources.front()) return 0;
    float paths = 0, base = 0, speed = 0;
    for (std::size_t i = 0; i < p.holdingResources.size(); ++i) {
        if (p.holdingResources[i]) paths += PathFrom(start, p.holdingResources[i]->entity(), agent);
        if (i < list.size()) {
            base += BaseSpeedOf(list[i]);
            speed += SpeedOf(list[i]);
        }
    }
    const Design d(p);
    const GameSettingData* settings = d.settings;
    if (p.request.isGaveABirth) return WorkETA::Ratio(2 * paths, speed) + (settings ? settings->birthingTimer : 0);
    const House_Facts facts = FactsOf(*p.holdingResources.front());
    const Stamina_List* stamina = d.holder ? d.holder->m_StaminaList() : nullptr;
    const bool resting = p.Group() && p.Group()->isHealingStamina;
    float minutes = 0;
    if (resting && stamina)
        minutes = stamina->GetHealTimer(facts);
    else if (!resting && settings)
        minutes = settings->GetHealTimer(facts);
    return WorkETA::Ratio(paths, base) + WorkETA::Ratio(paths, speed) + std::max(0.0f, minutes) * 60;
}

// A build counts down its timer in game time while the builders stand at it: the walk there plus
// the timer (an upgrade: half the building's time).
float BuildSeconds(Request_Panel& p, const Resource_List& targets, eng::NavAgent* agent, eng::Vec3 start,
                   float speed) {
    Worker_Group* group = p.Group();
    if (!group || group->isHealingStamina || p.request.isHealing || targets.empty() || !targets.front()) return 0;
    const Design d(p);
    Save_Data* world = d.world;
    auto* site = dynamic_cast<Object_Resources*>(group->buildTarget.get());
    const Building_Inventory::Data* record =
        world && site ? world->building_Inventory.GetData(site->m_UID()) : nullptr;
    float timer = 0;
    if (p.request.tier >= 0 && p.isUpgrading && targets.front()->entity().GetComponent<Building_Upgrade>()) {
        timer = record ? record->timeCost * kUpgradeShare : 0;
    } else if (record) {
        timer = record->builtTimer;
    } else {
        const New_Building_Order* order = d.holder ? d.holder->m_NewBuildingOrder() : nullptr;
        if (order && world) timer = order->GetTimeCost(p.currentBuildIndex, world->build_Order_Inventory);
    }
    return std::max(0.0f, timer) + WorkETA::Ratio(PathFrom(start, targets.front()->entity(), agent), speed);
}

float TargetsSeconds(Request_Panel& p, const std::vector<Worker*>& list, eng::NavAgent* agent,
                     eng::Vec3 start, int& reward, int& targetAmount) {
    Resource_List targets = p.holdingResources;
    const Worker_Group_Type type = list.front()->m_WorkerGroupType();
    Object_Resources* firstTarget = p.holdingResources.front().get();
    if (type == Worker_Group_Type::Farmer && firstTarget && firstTarget->m_ObjectResourcesGroup()) {
        targets.clear();
        for (const eng::Ref<Site_Node>& plot : firstTarget->m_ObjectResourcesGroup()->m_Resources())
            if (auto* r = dynamic_cast<Object_Resources*>(plot.get())) targets.emplace_back(r);
    }
    reward = WorkETA::GetTotalRewardAmount(targets);
    targetAmount = static_cast<int>(p.holdingResources.size());
    const Design d(p);
    const float carry = d.carry, dropOff = d.dropOff;
    const WorkETA::Worker_Pace pace = WorkETA::PaceOf(*list.front(), carry, dropOff);
    if (p.request.isCleanUpStump) {
        // A walk through the stumps in order, then their cleaning, shared by the workers.
        float walk = 0, hp = 0;
        eng::Vec3 at = start;
        for (const eng::Ref<Object_Resources>& r : targets) {
            if (!r) continue;
            walk += PathFrom(at, r->entity(), agent);
            at = r->entity().transform().position();
            hp += std::max(0.0f, r->m_MaxCleanHp() - r->damage_cleaning);
        }
        const float alone = WorkETA::Ratio(walk, pace.speed) + WorkETA::Ratio(hp, pace.rate);
        return alone / static_cast<float>(std::max<std::size_t>(1, list.size()));
    }
    if (type != Worker_Group_Type::Builder)
        return WorkETA::GetWorkerETA(targets, list, agent, carry, dropOff);
    return BuildSeconds(p, targets, agent, start, pace.speed);
}

float HuntSeconds(Request_Panel& p, const std::vector<Worker*>& list, eng::NavAgent* agent, int& reward,
                  int& targetAmount) {
    const Design d(p);
    reward = WorkETA::GetTotalRewardAmount(p.beasts);
    targetAmount = static_cast<int>(p.beasts.size() + p.holdingResources.size());
    return WorkETA::GetHunterETA(p.beasts, list, agent, d.carry, d.dropOff);
}

}  // namespace

void Request_Panel::OnSetFinishIn() {
    Worker_Group* group = Group();
    // An explorer's job with no free explorer is timed with the first idle explorer, else the first.
    Worker* alone = workers.empty() ? nullptr : workers.front().get();
    if (!group && !alone && request.step.deck_Action == Deck_Data::Deck_Action::Explore) {
        King* king = King::Get();
        const King_Explorer_Worker_Holder* explorers = king ? king->king_Explorer_Worker_Holder.get() : nullptr;
        if (explorers) alone = explorers->GetAnyIdleExplorer() ? explorers->GetAnyIdleExplorer() : explorers->GetFirstExplorer();
    }
    eng::NavAgent* agent = group ? AgentOf(group->m_FirstWorkers()) : AgentOf(alone);
    std::vector<Worker*> list;
    if (group) {
        for (const eng::Ref<Base_Object>& b : group->workers)
            if (auto* w = dynamic_cast<Worker*>(b.get())) list.push_back(w);
    } else if (alone) {
        list.push_back(alone);
    }
    Worker* first = list.empty() ? nullptr : list.front();
    const eng::Vec3 start = agent ? agent->entity().transform().position() : eng::Vec3{};
    float seconds = 0;
    int targetAmount = 0, reward = 0;
    if (agent && first) {
        if (request.isHealing || request.isGaveABirth)
            seconds = HouseSeconds(*this, list, agent, start);
        else if (!holdingResources.empty())
            seconds = TargetsSeconds(*this, list, agent, start, reward, targetAmount);
        else if (!beasts.empty())
            seconds = HuntSeconds(*this, list, agent, reward, targetAmount);
    }
    // A paused game (factor 0) shows the time at normal speed.
    const float factor = Debugger::speedChange() > 0 ? Debugger::speedChange() : 1;
    const int minutes = static_cast<int>(std::max(0.0f, seconds) / factor) / 60;
    SetFinishIn(seconds, static_cast<float>(minutes));
    if (group && group->worker_Group_Type == Worker_Group_Type::Builder) reward = 1;
    SetTextAmount(targetAmount, reward);
}

void Request_Panel::SetFinishIn(float, float minutes) {
    std::string suffix;
    Worker_Group* group = Group();
    if (request.isHealing) {
        if (group) suffix = std::string(kOrange) + " x " + std::to_string(group->WorkerCount()) + "</color>";
    } else if (!request.isGaveABirth && group && group->staminaData) {
        const Stamina_List::Data& tierData = *group->staminaData;
        if (tierData.attackSpeedPenalty > 0 || tierData.moveSpeedPenalty > 0)
            suffix = std::string(kOrange) + " + " +
                     Plain(tierData.attackSpeedPenalty + tierData.moveSpeedPenalty) + "%</color>";
    }
    const std::string text =
        minutes > 0 ? kOrange + std::to_string(static_cast<int>(minutes)) + "</color> Minutes" + suffix
                    : std::string(kOrange) + "1</color> Minute" + suffix;
    for (const eng::Ref<eng::Text>& t : txtFinishIn)
        if (t) t->text = text;
}

}  // namespace game
