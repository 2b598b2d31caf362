// The deal by class: heal and birth first, then the class's own kind of work.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/foundation/beast_spawn_list.h"
#include "game/units/beasts/beast_spawn.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/inventory.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/request_hunt.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/worker.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources_clean_detector.h"

namespace game {

namespace {

constexpr int kBossLevel = kBossBeastLevel;
constexpr float kBossDiscovery = 0.1f;  // the boss is dealt only past this share of the map

const Beast_Spawn_List* SpawnList(Scriptable_Object_Holder* holder) {
    return holder ? holder->m_BeastSpawnList() : nullptr;
}

bool IsSiteCleaned(Site_Node& site) {
    const auto* detector = site.entity().GetComponent<Object_Resources_Clean_Detector>();
    return detector && detector->m_IsCleaned();
}

bool IsSiteReadyToClean(Site_Node& site) {
    const auto* detector = site.entity().GetComponent<Object_Resources_Clean_Detector>();
    return detector && detector->m_IsReadyToClean() && !detector->m_IsCleaned();
}

}  // namespace

void Deck_Step_Runner::OnRequestActionOrder(Worker_Group_Type type, Worker_Group* wg) {
    if (!wg) {
        eng::Log::Warning("Worker Group is null");
        return;
    }
    Request deal;
    deal.worker_Group = wg;
    int templateIndex = 2;
    const bool isHurt = wg->IsAnyWorkerHurt();
    if (isHurt) {
        if (!queries->IsHadAvailableHouse(false)) return NoRequest(*wg);
        deal.isHealing = true;
    }
    if (!isHurt && queries->IsHadAvailablePregnant(*wg) && Roll(Settings().birthP))
        deal.isGaveABirth = queries->IsHadAvailableHouse(true);
    if (deal.isHealing || deal.isGaveABirth) {
        templateIndex = TemplateOf(type) >= 0 ? TemplateOf(type) : currentStep;
    } else {
        switch (type) {
            case Worker_Group_Type::Harvester:
                templateIndex = 4;
                if (!DealHarvester(*wg, deal)) return NoRequest(*wg);
                break;
            case Worker_Group_Type::Builder:
                templateIndex = 2;
                if (!DealBuilder(*wg, deal)) return NoRequest(*wg);
                break;
            case Worker_Group_Type::Farmer:
                templateIndex = 3;
                DealFarmer(*wg, deal);
                break;
            case Worker_Group_Type::Hunter:
                templateIndex = 5;
                if (!DealHunter(*wg, deal)) return NoRequest(*wg);
                break;
            case Worker_Group_Type::Woodcutter:
                templateIndex = 1;
                if (!queries->IsHadAvailableCutterResource(type)) return NoRequest(*wg);
                break;
            case Worker_Group_Type::Miner:
                templateIndex = 6;
                if (!queries->IsHadAvailableCutterResource(type)) return NoRequest(*wg);
                deal.isMarble = DealMiner(deal);
                break;
            default:
                if (!queries->IsHadAvailableCutterResource(type)) return NoRequest(*wg);
                templateIndex = currentStep;
                break;
        }
    }
    if (IsShownBlockAgain(*wg, deal) || IsWaitingForBed(*wg, deal)) return NoRequest(*wg);
    currentStep = templateIndex;
    const Deck_Data::Data::Step* step = m_CurrentStepOfPlayingDeck();
    if (!step) {
        // Before the deck is copied, or a deck without this template: deal it again later.
        if (!m_PlayingDeck.empty())
            eng::Log::Warning("Deck_Step_Runner >> OnRequestActionOrder >> no step " + std::to_string(currentStep));
        Queue(*wg);
        return;
    }
    deal.step = *step;
    Unqueue(wg);
    onAction.Invoke(deal);
    // A group split off without the requests' template has no bubble to show it.
    if (auto* bubble = wg->entity().GetComponent<Worker_Group_Hover>()) bubble->Deal(deal);
}

// Nothing answers a blocked request under automatic ordering: it is shown once, and until the group
// takes a request (the land or the plot it lacked may have come with it) the group is only
// retried each cycle, not shown it again every few seconds between its other deals.
bool Deck_Step_Runner::IsShownBlockAgain(Worker_Group& wg, const Request& deal) {
    auto it = std::find_if(shownBlocks_.begin(), shownBlocks_.end(),
                           [&wg](const auto& e) { return e.first.get() == &wg; });
    if (!IsAutomaticOrder()) {
        if (it != shownBlocks_.end()) shownBlocks_.erase(it);
        return false;
    }
    if (deal.hint.empty()) return false;
    if (it != shownBlocks_.end() && it->second == deal.hint) return true;
    if (it != shownBlocks_.end()) {
        it->second = deal.hint;
        return false;
    }
    std::erase_if(shownBlocks_, [](const auto& e) { return !e.first; });
    shownBlocks_.emplace_back(&wg, deal.hint);
    return false;
}

bool Deck_Step_Runner::DealHarvester(Worker_Group& wg, Request& deal) {
    using State = Worker_Group::HarvesterRequestState;
    const Worker_Group_Type type = Worker_Group_Type::Harvester;
    if (Settings().isBuilderCanCyclingRequest) {
        if (Roll(Settings().stumpP) && queries->IsHadAvailableStump()) deal.isCleanUpStump = true;
        else if (!queries->IsHadAvailableCutterResource(type)) return false;
        return true;
    }
    switch (wg.harvesterRequestState) {
        case State::CleanStump:
            if (queries->IsHadAvailableStump()) return deal.isCleanUpStump = true;
            wg.harvesterRequestState = State::None;
            return false;
        case State::Takedown:
            if (queries->IsHadAvailableCutterResource(type)) return true;
            wg.harvesterRequestState = State::None;
            return false;
        case State::None:
            if (Roll(Settings().stumpP) && queries->IsHadAvailableStump()) {
                wg.harvesterRequestState = State::CleanStump;
                return deal.isCleanUpStump = true;
            }
            if (!queries->IsHadAvailableCutterResource(type)) return false;
            wg.harvesterRequestState = State::Takedown;
            return true;
    }
    return false;
}

bool Deck_Step_Runner::DealBuilder(Worker_Group& wg, Request& deal) {
    const GameSettingData& s = Settings();
    Site_Node* site = queries->RequestNeedMoreLand(wg.m_FirstWorkers());
    wg.upgradeTarget.reset();
    int upgradeTier = -1;
    Site_Node* candidate = queries->GetNextUpgrade();
    const Building_Upgrade* part = candidate ? candidate->entity().GetComponent<Building_Upgrade>() : nullptr;
    Save_Data* data = WorldData();
    // Only a building with a record can be priced: without one the upgrade would be free.
    if (part && !candidate->m_IsMarked() && data && data->building_Inventory.GetData(candidate->m_UID())) {
        wg.upgradeTarget = candidate;
        const float discovery = queries->GetDiscoveryPercentage();
        auto stored = [data](Currency_Type c) {
            Inventory::Data* row = data ? data->inventory.Row(c) : nullptr;
            return row && row->IsEnough(1);
        };
        if (part->m_Tier() == 0 && stored(Currency_Type::Stone) && discovery >= s.stoneBuild_discoveryPercentage)
            upgradeTier = 0;
        else if (part->m_Tier() == 1 && stored(Currency_Type::Marble) && discovery >= s.marbleBuild_discoveryPercentage)
            upgradeTier = 1;
    }
    if (!data || !data->save_Workers.IsHadMiner()) upgradeTier = -1;
    else if (random->Value() >= s.houseUpgradeChance) upgradeTier = -1;

    const float r = random->Value();
    const bool cleaned = site && IsSiteCleaned(*site);
    const bool toClean = site && s.isBuilderCanCleanStump && IsSiteReadyToClean(*site);
    auto stump = [&deal] {
        deal.isCleanUpStump = true;
        deal.tier = 99;
        return true;
    };
    if (r <= s.newHouseP && toClean) return stump();
    if (r <= s.newHouseP && cleaned) return true;
    if (upgradeTier >= 0) {
        deal.isUpgrade = true;
        deal.tier = upgradeTier;
        return true;
    }
    if (cleaned) return true;
    if (toClean) return stump();
    if (!queries->IsSitesSorted()) return false;
    // The land is there; the stone or marble is not. No bubble that nobody can answer: the builder
    // is asked again each round and builds once the stock and the draw allow it.
    if (!site && queries->IsSiteWaitingForMaterial()) return false;
    deal.hint = kNeedMoreLand;
    return true;
}

void Deck_Step_Runner::DealFarmer(Worker_Group& wg, Request& deal) {
    Save_Data* data = WorldData();
    Worker* first = wg.m_FirstWorkers();
    deal.farmTier = data && first ? data->save_Workers.IsFarmerHadOccupiedFarm(first->m_SaveData().uid) : -1;
    if (deal.farmTier >= 1) return;
    if (queries->IsStillHadFarm()) {
        deal.farmTier = 1;
    } else {
        deal.farmTier = 99;
        deal.hint = kNeedMoreFarm;
    }
}

bool Deck_Step_Runner::DealHunter(Worker_Group& wg, Request& deal) {
    const GameSettingData& s = Settings();
    const Beast_Spawn_List* spawn = SpawnList(m_ScriptableObjectHolder());
    const float discovery = queries->GetDiscoveryPercentage();
    const float chances[] = {s.L5P, s.L4P, s.L3P, s.L2P};
    int level = 1;
    for (int i = 0; i < 4 && level == 1; ++i) {
        const int l = 5 - i;
        const float need = spawn ? spawn->GetDiscoveryPercentageNeedByLevel(l) : 0;
        if (discovery > need && Roll(chances[i])) level = l;
    }
    CheckBeast(level, wg.HunterCount());
    // A level whose beasts drop nothing would give the panel no beast to hunt: it is not dealt.
    const Game_Database* db = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_GameDatabase() : nullptr;
    auto huntable = [&](int l) { return IsHuntableLevel(l, db) && queries->IsHadAvailableBeast(l); };
    if (Roll(s.dinosaurP) && queries->IsHadAvailableBeast(kBossLevel) && discovery > kBossDiscovery) {
        deal.beastLv = kBossLevel;
    } else if (level > 1 && huntable(level)) {
        deal.beastLv = level;
    } else if (huntable(1)) {
        deal.beastLv = 1;
    } else if (queries->IsHadAvailableBeast(1)) {
        return false;  // beasts that drop nothing: nothing to hunt, nothing to respawn
    } else {
        queries->CheckToRespawnBeast(1);
        return false;
    }
    return true;
}

bool Deck_Step_Runner::DealMiner(Request& deal) {
    const Worker_Group_Type type = Worker_Group_Type::Miner;
    if (!queries->IsMarbleGatherable() || !queries->IsHadAvailableMarble(type)) return false;
    if (Roll(Settings().chanceToGatherMarble)) return true;
    return !queries->IsHadAvailableStone(type);
}

void Deck_Step_Runner::CheckBeast(int beastLevel, int workerCount) {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Beast_Spawn_List* spawn = SpawnList(holder);
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    const int drops = db ? db->GetBeastDropCountByLv(beastLevel) : 0;
    if (drops <= 0 || !spawn) return;
    const float need = static_cast<float>(workerCount) * static_cast<float>(spawn->GetResourcesPerHunterByLevel(beastLevel));
    const float supply = static_cast<float>(drops) * static_cast<float>(queries->GetAvailableBeastCount(beastLevel));
    if (supply >= need) return;
    const int amount = static_cast<int>(std::ceil((need - supply) / static_cast<float>(drops)));
    onNeedMoreBeast.Invoke(beastLevel, amount);
    // The level's dead beasts come back first: new ones only for what they cannot cover, else a
    // long game adds beasts without end while the killed ones wait, and a restart (which keeps
    // only the saved ones) would hold a village of its own.
    const int missing = amount - queries->CallBackDeadBeasts(beastLevel, amount);
    if (missing < 1) return;
    if (Beast_Spawn* spawner = Beast_Spawn::Of(world())) spawner->Generate(beastLevel, missing);
}

}  // namespace game
