// The targets of a group's request and the builder's bookkeeping. Every search asks one of the
// King's finders at most kMaxTries times; a finder that finds nothing (or only what is already
// taken) will not find more on the next try, so the search ends there.
#include <algorithm>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/requests/request_hunt.h"
#include "game/requests/request_quote.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/center_point_group.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"

namespace game {
namespace {

constexpr int kMaxTries = 30;

Object_Resources* AsNode(Site_Node* s) {
    return dynamic_cast<Object_Resources*>(s);
}

King::Resources Raw(const Resource_List& list) {
    King::Resources out;
    out.reserve(list.size());
    for (const eng::Ref<Object_Resources>& r : list)
        if (r) out.push_back(r.get());
    return out;
}

bool IsHeld(const Resource_List& list, const Object_Resources* r) {
    return std::any_of(list.begin(), list.end(), [r](const auto& e) { return e.get() == r; });
}

bool IsLandCleaned(Site_Node& site) {
    const auto* detector = site.entity().GetComponent<Object_Resources_Clean_Detector>();
    return detector && detector->m_IsCleaned();
}

int PregnantCount(Worker_Group& wg) {
    int n = 0;
    for (const eng::Ref<Worker>& w : wg.workers)
        if (w && w->m_SaveData().isPregnant) ++n;
    return n;
}

Site_Node* PendingSite(Worker_Group& wg) {
    Need_More_Land* land = Need_More_Land::Of(wg.world());
    return land ? land->RequestNeedMoreLand(wg.m_FirstWorkers(), false) : nullptr;
}

Object_Resources* First(const Resource_List& list) {
    return list.empty() ? nullptr : list.front().get();
}

// What one quote of a group's request works with.
struct Choice {
    Request& request;
    Request_Quote& quote;
    Worker_Group& wg;
    King& king;
    Scriptable_Object_Holder* holder;
    Save_Data* world;
    eng::Vec3 center;  // where the group's workers stand on average

    Resource_List& targets() { return quote.holdingResources; }
    int held() const { return static_cast<int>(quote.holdingResources.size() + quote.beasts.size()); }
    // Tries a finder while more is wanted; a try that finds nothing new ends the search.
    template <class Want, class Find>
    void Search(Want want, Find find) {
        for (int tries = 0; tries < kMaxTries && want(); ++tries) {
            Object_Resources* found = find();
            if (!found || IsHeld(targets(), found)) return;
            targets().emplace_back(found);
        }
    }
    void Houses(int count, bool isMarkCheck) {
        Search([&] { return static_cast<int>(targets().size()) < count; },
               [&] {
                   return king.GetNearestHouse(Raw(targets()), center, isMarkCheck, false,
                                               Object_Resources_Data::ObjectSize::Small);
               });
    }
};

// A builder's clearing takes every stump left on its site; any other clearing the nearest stumps.
// False when the builder's site has nothing left to clear: the request is an ordinary one.
bool ChooseStumps(Choice& c) {
    Request_Quote& q = c.quote;
    if (c.wg.worker_Group_Type == Worker_Group_Type::Builder) {
        Site_Node* site = PendingSite(c.wg);
        if (!site) site = c.wg.buildTarget.get();
        if (site) {
            if (const auto* detector = site->entity().GetComponent<Object_Resources_Clean_Detector>())
                for (Site_Node* stump : detector->GetAllStumpRemaining())
                    if (Object_Resources* node = AsNode(stump)) c.targets().emplace_back(node);
            if (c.targets().empty()) {
                c.request.isCleanUpStump = false;
                return false;
            }
            q.priorityResource = AsNode(site);
            q.object_Resources_After_Clean_Up = {q.priorityResource};
            q.isAutomaticAfterClean = q.isCleaning = true;
            return true;
        }
    }
    const Game_Settings* settings = c.holder ? c.holder->m_GameSettings() : nullptr;
    const int wanted =
        c.wg.m_ResourcesToFinished() * (settings ? settings->gameSettingData.stumpFinderMultiplier : 1);
    c.Search([&] { return wanted - c.held() >= 1; },
             [&] { return c.king.GetNearestStump(&c.wg, Raw(c.targets()), c.center, c.request.tier); });
    q.isCleaning = true;
    return true;
}

// One building: the upgrade the deck offered, else the builder's site once its land is clean, else
// the group's build target. A site whose land is not clean yet gives no target at all.
Object_Resources* BuilderCandidate(Choice& c) {
    Request_Price_Ask ask;
    ask.group = &c.wg;
    ask.tier = c.request.tier;
    // The deck deals upgrades at tier 0 or 1 only; a stump clearing's 99 that fell back here, or a
    // building without a record, is a build.
    if (IsPricedUpgrade(ask, c.world)) {
        c.quote.isUpgrading = true;
        return AsNode(c.wg.upgradeTarget.get());
    }
    if (Site_Node* site = PendingSite(c.wg)) return IsLandCleaned(*site) ? AsNode(site) : nullptr;
    return AsNode(c.wg.buildTarget.get());
}

// A farmer works its own farm, else the nearest free one.
Object_Resources* FarmCandidate(Choice& c, const King::Resources& held) {
    Worker* first = c.wg.m_FirstWorkers();
    Object_Resources* farm = nullptr;
    if (first && c.world && c.world->save_Workers.IsFarmerHadOccupiedFarm(first->m_SaveData().uid) >= 1)
        farm =
            c.king.GetSpecificFarm(c.world->save_Workers.GetFarmerOccupiedFarmUID(first->m_SaveData().uid));
    else
        farm = c.king.GetNearestFarm(held, c.center, c.request.farmTier);
    return farm ? farm : c.king.GetNearestFarm(held, c.center, 1);
}

void ChooseBeasts(Choice& c) {
    Request_Quote& q = c.quote;
    const int wanted =
        HuntBeastsWanted(c.request.beastLv, c.wg.WorkerCount(), c.holder ? c.holder->m_GameDatabase() : nullptr,
                         c.holder ? c.holder->m_BeastSpawnList() : nullptr);
    for (int tries = 0; tries < kMaxTries && wanted - c.held() >= 1; ++tries) {
        Beast* beast = c.king.GetNearestBeast(c.request.beastLv, q.beasts, c.center);
        if (!beast) return;
        q.beasts.emplace_back(beast);
    }
}

void ChooseWork(Choice& c) {
    const Worker_Group_Type type = c.wg.worker_Group_Type;
    if (type == Worker_Group_Type::Hunter) return ChooseBeasts(c);
    if (type == Worker_Group_Type::Builder) {
        if (Object_Resources* target = BuilderCandidate(c)) c.targets().emplace_back(target);
        return;
    }
    const int wanted = c.wg.m_ResourcesToFinished();
    // Nodes a try turned down (stone for a marble request, marble for a stone one) are passed over
    // on the next try, so a farther node of the right kind is still found.
    King::Resources passed;
    for (int tries = 0; tries < kMaxTries && wanted - c.held() >= 1; ++tries) {
        King::Resources held = Raw(c.targets());
        held.insert(held.end(), passed.begin(), passed.end());
        Object_Resources* found = nullptr;
        if (type == Worker_Group_Type::Farmer)
            found = FarmCandidate(c, held);
        else if (King::IsWorkerTypeCutter(type))
            found = c.wg.buildTarget ? AsNode(c.wg.buildTarget.get()) : c.king.GetNearestResource(type, held);
        if (!found || IsHeld(c.targets(), found)) return;
        if (King::IsWorkerTypeCutter(type) && found->m_IsMarble() != c.request.isMarble) {
            passed.push_back(found);
            continue;
        }
        c.targets().emplace_back(found);
    }
}

// The builder's target (the site after a clearing, else the first target) and a build's
// build-order step, as the quote holds them for the claim.
void ChooseBuildTarget(Choice& c) {
    Request_Quote& q = c.quote;
    Worker_Group& wg = c.wg;
    if (Object_Resources* site = First(q.object_Resources_After_Clean_Up))
        q.buildTarget = site;
    else if (Object_Resources* target = First(q.holdingResources))
        q.buildTarget = target;
    Site_Node* target = q.buildTarget ? q.buildTarget.get() : wg.buildTarget.get();
    if (!target || c.request.isHealing || q.isUpgrading || c.request.isGaveABirth || wg.isHealingStamina || !c.holder)
        return;
    q.currentBuildIndex = BuildOrderIndexOf(*c.holder, target, true);
    q.isBuildStepClaimed = true;
}

}  // namespace

void ClaimBuildTarget(const Request_Quote& quote, const Village& village, Worker_Group& group) {
    if (quote.buildTarget) group.SetBuildTarget(quote.buildTarget.get());
    if (!quote.isBuildStepClaimed || !group.buildTarget) return;
    if (village.world) village.world->build_Order_Inventory.Mark(quote.currentBuildIndex);
    group.buildIndex = quote.currentBuildIndex;
    group.buildTarget->buildIndex = quote.currentBuildIndex;
}

Object_Resources* BuilderTarget(const Request& request, const Request_Quote& quote) {
    if (Object_Resources* site = First(quote.object_Resources_After_Clean_Up)) return site;
    if (Object_Resources* target = First(quote.holdingResources)) return target;
    Worker_Group* wg = GroupOf(request);
    return wg ? AsNode(wg->buildTarget.get()) : nullptr;
}

void QuoteTargets(Request& request, Request_Quote& quote, const Village& village) {
    quote.beasts.clear();
    quote.holdingResources.clear();
    quote.object_Resources_After_Clean_Up.clear();
    quote.isUpgrading = quote.isCleaning = quote.isAutomaticAfterClean = false;
    quote.priorityResource.reset();
    quote.buildTarget.reset();
    quote.currentBuildIndex = -1;
    quote.isBuildStepClaimed = false;
    Worker_Group* wg = GroupOf(request);
    if (!wg || !village.king) return;
    Choice c{request,       quote,        *wg, *village.king, village.holder,
             village.world, Center_Point_Group::GetCenterPoint(&wg->workers)};
    if (request.isHealing) {
        c.Houses(wg->WorkerCount(), false);
    } else if (!request.isCleanUpStump || !ChooseStumps(c)) {  // a builder's clear site is an ordinary request
        if (request.isGaveABirth)
            c.Houses(PregnantCount(*wg), true);
        else
            ChooseWork(c);
    }
    if (request.step.worker_Group_Type == Worker_Group_Type::Builder) {
        ChooseBuildTarget(c);
        // Still claimed here, not at the accept: the bubble prices the group's next request, and
        // the next quote falls back, by the build target a declined quote left.
        ClaimBuildTarget(quote, village, *wg);
    }
}

}  // namespace game
