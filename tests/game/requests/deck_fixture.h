#pragma once
// The request deck's tests' world: the unit fixture with a deck whose village answers are a
// fake every test sets, seven templates numbered by their index, a seeded random whose next
// draws a test can queue, and the deals, offers and beast requests the deck raised.
#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/beast_spawn_list.h"
#include "game/foundation/game_database.h"
#include "game/requests/build_requests.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/groups/worker_group.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources_clean_detector.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/support/unit_fixture.h"

namespace deck_test {

using namespace game;
using T = Worker_Group_Type;


// The village as the deck sees it; every answer is a field a case sets.
struct Fake_Queries : Deck_Queries {
    using Deck_Queries::SetWorld;
    bool newcomerWaiting = false, full = false;
    bool house = true, freeHouse = true, pregnant = false;
    bool cutter = true, stone = true, marble = false, marbleGatherable = false, stump = false, farm = true;
    float discovery = 0;
    std::vector<int> beastLevels{1};  // levels with an available beast
    int beastCount = 10;
    int respawned = 0;
    Site_Node* site = nullptr;
    Site_Node* upgrade = nullptr;
    bool sorted = true;
    bool bubble = false;
    int hovers = 0;
    int roomsMade = 0;  // groups that gave their place at the King up
    int iapVisitors = 0, merchants = 0;  // visitors of the role at the King

    bool IsNewcomerWaiting() override { return newcomerWaiting; }
    bool IsWorkersFullCapacity() override { return full; }
    int GetCurrentIAPWorkersCount() override { return iapVisitors; }
    int GetCurrentMerchantWorkersCount() override { return merchants; }
    bool IsHadAvailableHouse(bool isMarkCheck) override { return isMarkCheck ? freeHouse : house; }
    bool IsHadAvailablePregnant(Worker_Group&) override { return pregnant; }
    bool IsHadAvailableCutterResource(T) override { return cutter; }
    bool IsHadAvailableStone(T) override { return stone; }
    bool IsHadAvailableMarble(T) override { return marble; }
    bool IsHadAvailableStump() override { return stump; }
    bool IsStillHadFarm() override { return farm; }
    bool IsMarbleGatherable() override { return marbleGatherable; }
    float GetDiscoveryPercentage() override { return discovery; }
    bool IsHadAvailableBeast(int level) override {
        return std::find(beastLevels.begin(), beastLevels.end(), level) != beastLevels.end();
    }
    int GetAvailableBeastCount(int) override { return beastCount; }
    void CheckToRespawnBeast(int) override { ++respawned; }
    Site_Node* RequestNeedMoreLand(Base_Object*) override { return site; }
    Site_Node* GetNextUpgrade() override { return upgrade; }
    bool IsSitesSorted() override { return sorted; }
    bool IsBubbleEnable(Worker_Group&) override { return bubble; }
    void TurnOffHover(Worker_Group&) override { ++hovers; }
    void MakeRoom(Worker_Group&) override { ++roomsMade; }
};

class DeckTest : public testing_support::Unit_Fixture {
public:
    // What a case of the deal table sets up.
    Save::Data& WorldData() { return data(); }
    Save& TheSave() { return *save; }
    Game_Settings& Switches() { return *design->game_Settings; }
    std::vector<Beast_Spawn_List::Data>& Spawns() { return design->game_Database->beast_Spawn_List.datas; }
    // A building site with its clean detector; cleaned or only ready to be cleaned.
    testing_world::Fake_Site_Node& Site(bool cleaned) {
        eng::Entity& e = world().CreateEntity("Site");
        auto& detector = e.AddComponent<Object_Resources_Clean_Detector>();
        detector.isInit = true;
        detector.isCleaned = cleaned;
        return e.AddComponent<testing_world::Fake_Site_Node>();
    }
    // A built house at a tier, with its building record.
    testing_world::Fake_Site_Node& Upgradable(int tier) {
        eng::Entity& e = world().CreateEntity("House");
        e.AddComponent<Building_Upgrade>().tier = tier;
        auto& house = e.AddComponent<testing_world::Fake_Site_Node>();
        WorldData().building_Inventory.StoreBuildingCost(house.uid, "wood", 10, 10, 0);
        return house;
    }
    // What the wandering beasts of a level drop.
    void BeastDrops(int level, int drops) {
        for (Beast_Data& b : design->game_Database->beast_Data)
            if (b.level == level) b.maxDrop = drops;
    }
    Fake_Queries village;

protected:
    void SetUp() override {
        testing_support::Unit_Fixture::SetUp();
        deck = &world().CreateEntity("Deck_Step_Runner").AddComponent<Deck_Step_Runner>();
        village.SetWorld(world());
        deck->queries = &village;
        deck->random = &random;
        // Seven templates whose step number is their index.
        for (int i = 0; i < 7; ++i) {
            Deck_Data::Data::Step s;
            s.step = i;
            s.deck_Action = i == 0 ? Deck_Data::Deck_Action::NewWorker : Deck_Data::Deck_Action::Action;
            steps.steps.push_back(s);
        }
        Deck_Step_Runner::onAction.Add([this](const Request& d) { deals.push_back(d); });
        Deck_Step_Runner::onNeedMoreBeast.Add([this](int lv, int n) { beastsAsked.push_back({lv, n}); });
        Deck_Step_Runner::onNewWorker.Add([this](const Deck_Data::Data::Step&, bool instant, T a, T b) {
            offers.push_back({a, b});
            instants.push_back(instant);
        });
    }
    void DeckReady() { deck->m_PlayingDeck = steps.steps; }
    void Ready(Worker_Group& g) { Worker_Group::onReadyToOrder.Invoke(&g, false); }

    Deck_Step_Runner* deck = nullptr;
    eng::Random random{7};
    Deck_Data::Data steps;
    std::vector<Request> deals;
    std::vector<std::pair<int, int>> beastsAsked;
    std::vector<std::pair<T, T>> offers;
    std::vector<bool> instants;
};

}  // namespace deck_test
