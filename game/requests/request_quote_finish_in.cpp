// The request's estimated finish time and its target and reward amounts.
// Time = walks (path length / speed, loaded walks / carrying speed) + work (hit points / rate)
// + stays and build timers: times added to times, each division guarded, never negative.
#include <algorithm>
#include <cmath>

#include "game/foundation/debugger.h"
#include "game/foundation/game_setting_data.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/stamina_list.h"
#include "game/requests/request_quote.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/work_eta.h"
#include "game/units/groups/worker_group.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/building_upgrade.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_group.h"

namespace game {

namespace {

// StartBuilding sets the real upgrade timer from its own constant of this name; the two must stay
// equal, or the time shown will differ from the time taken.
constexpr float kUpgradeShare = 0.5f;  // an upgrade takes half the building's time

// Null when the unit or its movement is missing; QuoteFinishIn then leaves the estimate at 0.
eng::NavAgent* AgentOf(Base_Object* w) {
    Object_Movement* m = w ? w->m_ObjectMovement() : nullptr;
    return m ? m->m_Agent() : nullptr;
}

// Leaves the stamina penalty out, so a tired group is not quoted a longer walk here. A worker
// without movement adds 0 to the sums.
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

// A house without data keeps the default size, so a stay can still be looked up for it.
House_Facts FactsOf(const Object_Resources& house) {
    House_Facts f;
    if (const Object_Resources_Data* d = house.m_ObjectResourcesData()) f.objectSize = d->objectSize;
    return f;
}

// What one estimate works with: the request, its quote, the walkers and the design numbers.
struct Estimate {
    // The first three members are references to what QuoteFinishIn holds, so an Estimate must not
    // outlive that call.
    const Request& request;
    const Request_Quote& quote;
    const std::vector<Worker*>& list;
    eng::NavAgent* agent;
    eng::Vec3 start;
    Scriptable_Object_Holder* holder;
    Save_Data* world;
    const GameSettingData* settings = nullptr;
    // Without settings, loaded workers walk at full speed and the drop-off distance is 0.
    float carry = 1, dropOff = 0;

    // The agent must not be null: its position is read at once as the start of the walks.
    // QuoteFinishIn checks it before building an Estimate.
    Estimate(const Request& r, const Request_Quote& q, const std::vector<Worker*>& l, eng::NavAgent* a,
             const Village& v)
        : request(r), quote(q), list(l), agent(a), start(a->entity().transform().position()),
          holder(v.holder), world(v.world) {
        const Game_Settings* gs = holder ? holder->m_GameSettings() : nullptr;
        settings = gs ? &gs->gameSettingData : nullptr;
        if (settings) carry = settings->workerCarrySpeedMultiplier;
        if (gs) dropOff = gs->dropOffDistance;
    }
};

float NewBuildingSeconds(const Estimate& e, int step) {
    // A missing order or world gives 0, so the estimate then holds the walk and no building time.
    const New_Building_Order* order = e.holder ? e.holder->m_NewBuildingOrder() : nullptr;
    return order && e.world ? order->GetTimeCost(step, e.world->build_Order_Inventory) : 0;
}

// Heal or rest: the walks to the houses, then the stay; birth: there and back, then the birth.
float HouseSeconds(const Estimate& e) {
    const Resource_List& houses = e.quote.holdingResources;
    // The first house also sets the length of the stay, so without it there is nothing to
    // estimate.
    if (houses.empty() || !houses.front()) return 0;
    float paths = 0, base = 0, speed = 0;
    for (std::size_t i = 0; i < houses.size(); ++i) {
        if (houses[i]) paths += PathFrom(e.start, houses[i]->entity(), e.agent);
        // Houses and workers are paired by index, and workers beyond the number of houses add no
        // speed. Dividing summed paths by summed speeds gives a shared walk: paths of 30 and 50 at
        // speed 2 each take 80 / 4 = 20 seconds.
        if (i < e.list.size()) {
            base += BaseSpeedOf(e.list[i]);
            speed += SpeedOf(e.list[i]);
        }
    }
    const GameSettingData* settings = e.settings;
    // Returns before the heal timers, since a birth has its own fixed timer and no stay that
    // depends on the house.
    if (e.request.isGaveABirth) return WorkETA::Ratio(2 * paths, speed) + (settings ? settings->birthingTimer : 0);
    const House_Facts facts = FactsOf(*houses.front());
    const Stamina_List* stamina = e.holder ? e.holder->m_StaminaList() : nullptr;
    const Worker_Group* group = GroupOf(e.request);
    const bool resting = group && group->isHealingStamina;
    float minutes = 0;
    // Resting and healing read their stay from different tables, both in minutes; if the table is
    // missing the stay is 0.
    if (resting && stamina)
        minutes = stamina->GetHealTimer(facts);
    else if (!resting && settings)
        minutes = settings->GetHealTimer(facts);
    // The walk is counted once at base speed and once at current speed, then minutes become
    // seconds: paths of 80 with base 8, speed 4 and a 2-minute stay give 10 + 20 + 120 = 150.
    return WorkETA::Ratio(paths, base) + WorkETA::Ratio(paths, speed) + std::max(0.0f, minutes) * 60;
}

// A build counts down its timer in game time while the builders stand at it: the walk there plus
// the timer (an upgrade: half the building's time). A build after a clearing is the site's: the
// walk starts at the site, and its timer is counted once.
float BuildSeconds(const Estimate& e, const Resource_List& targets, float speed) {
    Worker_Group* group = GroupOf(e.request);
    // The front target is dereferenced further down, so an empty list or a dead first reference
    // ends here.
    if (!group || group->isHealingStamina || e.request.isHealing || targets.empty() || !targets.front()) return 0;
    Save_Data* world = e.world;
    Object_Resources* priority = e.quote.priorityResource.get();
    Object_Resources* chosen = e.quote.buildTarget.get();
    // The site is the one to be built after a clearing if there is one, then the target this quote
    // chose, and last the one the group already had.
    auto* site = priority ? priority
                 : chosen ? chosen
                          : dynamic_cast<Object_Resources*>(group->buildTarget.get());
    const Building_Inventory::Data* record =
        world && site ? world->building_Inventory.GetData(site->m_UID()) : nullptr;
    float timer = 0;
    // An upgrade needs a tier, the quote's flag and the part on the first target; without a record
    // its time is 0.
    if (e.request.tier >= 0 && e.quote.isUpgrading && targets.front()->entity().GetComponent<Building_Upgrade>()) {
        timer = record ? record->timeCost * kUpgradeShare : 0;
    } else if (record) {
        // A recorded construction has just its remaining time to run, whatever its full time was.
        timer = record->builtTimer;
    } else if (world) {
        // A site still to be cleared takes the order's current step; otherwise the quote's own
        // step is used.
        const int step = priority ? world->build_Order_Inventory.GetCurrentBuildOrderIndex() : e.quote.currentBuildIndex;
        timer = NewBuildingSeconds(e, step);
    }
    const eng::Vec3 from = priority ? priority->transform().position() : e.start;
    return std::max(0.0f, timer) + WorkETA::Ratio(PathFrom(from, targets.front()->entity(), e.agent), speed);
}

float TargetsSeconds(const Estimate& e, int& reward, int& targetAmount) {
    const Resource_List& held = e.quote.holdingResources;
    Resource_List targets = held;
    // The front of both lists is read without a check: QuoteFinishIn calls this only with at least
    // one worker and one held target.
    const Worker_Group_Type type = e.list.front()->m_WorkerGroupType();
    Object_Resources* firstTarget = held.front().get();
    // A farmer works the whole field, so the plots of the first target's group replace the held
    // targets for the reward and the time.
    if (type == Worker_Group_Type::Farmer && firstTarget && firstTarget->m_ObjectResourcesGroup()) {
        targets.clear();
        for (const eng::Ref<Site_Node>& plot : firstTarget->m_ObjectResourcesGroup()->m_Resources())
            if (auto* r = dynamic_cast<Object_Resources*>(plot.get())) targets.emplace_back(r);
    }
    reward = WorkETA::GetTotalRewardAmount(targets);
    // Counts what the quote holds, not the widened list: one held plot in a field of six shows 1
    // as the amount, while the reward covers the six.
    targetAmount = static_cast<int>(held.size());
    // The first worker's pace stands for the group in the clearing and build estimates;
    // GetWorkerETA gets the whole list instead.
    const WorkETA::Worker_Pace pace = WorkETA::PaceOf(*e.list.front(), e.carry, e.dropOff);
    if (e.request.isCleanUpStump) {
        // A walk through the stumps in order, then their cleaning, shared by the workers.
        float walk = 0, hp = 0;
        eng::Vec3 at = e.start;
        for (const eng::Ref<Object_Resources>& r : targets) {
            if (!r) continue;
            // Each leg starts where the last one ended, so the order of the targets changes the
            // length of the walk.
            walk += PathFrom(at, r->entity(), e.agent);
            at = r->entity().transform().position();
            // Cleaning already done is taken off, and a stump cleaned past its limit counts as 0
            // so it cannot shorten the others' work.
            hp += std::max(0.0f, r->m_MaxCleanHp() - r->damage_cleaning);
        }
        // Worked out for one worker, then divided by their number: a walk of 30 at speed 3 and 40
        // points at rate 2 take 10 + 20 = 30 seconds, so three workers need 10.
        const float alone = WorkETA::Ratio(walk, pace.speed) + WorkETA::Ratio(hp, pace.rate);
        const float clearing = alone / static_cast<float>(std::max<std::size_t>(1, e.list.size()));
        // A builder's clearing goes on into the build of its site.
        return type == Worker_Group_Type::Builder ? clearing + BuildSeconds(e, targets, pace.speed) : clearing;
    }
    if (type != Worker_Group_Type::Builder)
        return WorkETA::GetWorkerETA(targets, e.list, e.agent, e.carry, e.dropOff);
    return BuildSeconds(e, targets, pace.speed);
}

// A builder blocked until it can pay: the clearing of its site's stumps by all its workers, then
// the build (its timer counts in game time, as a build's does), none without a stump left.
float BlockedBuildSeconds(const Estimate& e, int& targetAmount) {
    // Nothing has been claimed for a blocked group, so its site is looked up afresh through its
    // first worker.
    Need_More_Land* land = Need_More_Land::Of(e.agent->world());
    Site_Node* site = land ? land->RequestNeedMoreLand(e.list.front(), false) : nullptr;
    const auto* detector = site ? site->entity().GetComponent<Object_Resources_Clean_Detector>() : nullptr;
    if (!detector) return 0;
    std::vector<Object_Resources*> stumps;
    for (Site_Node* n : detector->GetAllStumpRemaining())
        if (auto* r = dynamic_cast<Object_Resources*>(n)) stumps.push_back(r);
    // Written before the early return, so a site with no stump left reports an amount of 0.
    targetAmount = static_cast<int>(stumps.size());
    if (stumps.empty()) return 0;
    const eng::Entity& first = stumps.front()->entity();
    // The walk is made of distances to the first stump: from the workers, from the site, and in
    // the loop from each further stump. It is not the chained walk TargetsSeconds adds up.
    float walk = PathFrom(e.start, first, e.agent) + PathFrom(site->transform().position(), first, e.agent);
    float hp = 0;
    for (std::size_t i = 0; i < stumps.size(); ++i) {
        if (i > 0) walk += PathFrom(stumps[i]->transform().position(), first, e.agent);
        hp += std::max(0.0f, stumps[i]->m_MaxCleanHp() - stumps[i]->damage_cleaning);
    }
    float speeds = 0, rates = 0;
    for (std::size_t i = 0; i < e.list.size(); ++i) {
        const WorkETA::Worker_Pace pace = WorkETA::PaceOf(*e.list[i], e.carry, e.dropOff);
        // No more walkers than stumps are counted, but each worker adds to the cleaning rate. With
        // 2 stumps and 3 workers of speed 2 and rate 1, a walk of 40 and 30 points take 40 / 4 +
        // 30 / 3 = 20 seconds.
        if (i < stumps.size()) speeds += pace.speed;
        rates += pace.rate;
    }
    const Save_Data* world = e.world;
    // The build is timed by the order's current step, since a blocked request has no step of its
    // own to go by.
    const float build = world ? NewBuildingSeconds(e, world->build_Order_Inventory.GetCurrentBuildOrderIndex()) : 0;
    return WorkETA::Ratio(walk, speeds) + WorkETA::Ratio(hp, rates) + std::max(0.0f, build);
}

float HuntSeconds(const Estimate& e, int& reward, int& targetAmount) {
    reward = WorkETA::GetTotalRewardAmount(e.quote.beasts);
    // Reached only when the quote holds no resources, so the sum comes down to the number of
    // beasts.
    targetAmount = static_cast<int>(e.quote.beasts.size() + e.quote.holdingResources.size());
    return WorkETA::GetHunterETA(e.quote.beasts, e.list, e.agent, e.carry, e.dropOff);
}

}  // namespace

void QuoteFinishIn(const Request& request, Request_Quote& quote, Worker* alone, const Village& village) {
    Worker_Group* group = GroupOf(request);
    // The first worker's agent gives the start point and measures the paths for the whole group;
    // the lone worker counts only when there is no group.
    eng::NavAgent* agent = group ? AgentOf(group->m_FirstWorkers()) : AgentOf(alone);
    std::vector<Worker*> list;
    if (group) {
        for (const eng::Ref<Worker>& w : group->workers)
            if (w) list.push_back(w.get());
    } else if (alone) {
        list.push_back(alone);
    }
    float seconds = 0;
    int targetAmount = 0, reward = 0;
    // With no agent or no worker the time and both amounts stay 0. Heal and birth are tested first
    // below because their houses are held targets too and would otherwise be timed as work.
    if (agent && !list.empty()) {
        const Estimate e(request, quote, list, agent, village);
        if (request.isHealing || request.isGaveABirth)
            seconds = HouseSeconds(e);
        else if (!quote.holdingResources.empty())
            seconds = TargetsSeconds(e, reward, targetAmount);
        else if (!quote.beasts.empty())
            seconds = HuntSeconds(e, reward, targetAmount);
        else if (group && group->worker_Group_Type == Worker_Group_Type::Builder &&
                 request.hint == Worker_Group_Hover::kForceNotEnough)
            seconds = BlockedBuildSeconds(e, targetAmount);
    }
    // A paused game (factor 0) shows the time at normal speed.
    const float factor = Debugger::speedChange() > 0 ? Debugger::speedChange() : 1;
    // Stored in game time, untouched by the speed; the minutes alone are scaled.
    quote.seconds = seconds;
    // The fraction of a second is dropped first and the fraction of a minute after it: 150 seconds
    // at double speed are 75, shown as 1 minute, and anything under 60 shows 0.
    quote.minutes = static_cast<int>(std::max(0.0f, seconds) / factor) / 60;
    // A builder's reward is the one building, so this replaces whatever total TargetsSeconds
    // counted.
    if (group && group->worker_Group_Type == Worker_Group_Type::Builder) reward = 1;
    quote.targetAmount = targetAmount;
    quote.rewardAmount = reward;
}

}  // namespace game
