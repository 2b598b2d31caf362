#pragma once
// What the request deck asks of the village when it deals: the King's answers about targets,
// houses, beasts and capacity, the building sites and upgrades of the map, and the bubble of a
// group. The plain class answers from the King, the map's services, the houses and the group's
// bubble; tests hand the deck a fake.
#include "game/foundation/shared_types.h"

namespace eng {
class World;
}

namespace game {

class Base_Object;
class Site_Node;
class Worker_Group;

class Deck_Queries {
public:
    explicit Deck_Queries(eng::World& world) : world_(&world) {}  // answers of that world
    virtual ~Deck_Queries() = default;

    // --- capacity and newcomers ---
    // A newcomer waits at the King to be hired.
    virtual bool IsNewcomerWaiting();
    virtual bool IsWorkersFullCapacity();
    virtual void UpdateWorkerCount();
    // Visitors of a role waiting at the King.
    virtual int GetCurrentIAPWorkersCount();
    virtual int GetCurrentMerchantWorkersCount();

    // --- heal and birth: a small house; isMarkCheck asks for one unmarked and empty ---
    virtual bool IsHadAvailableHouse(bool isMarkCheck);
    virtual bool IsHadAvailablePregnant(Worker_Group& wg);

    // --- targets ---
    virtual bool IsHadAvailableCutterResource(Worker_Group_Type type);
    virtual bool IsHadAvailableStone(Worker_Group_Type type);
    virtual bool IsHadAvailableMarble(Worker_Group_Type type);
    virtual bool IsHadAvailableStump();
    virtual bool IsStillHadFarm();
    virtual bool IsMarbleGatherable();
    // Share of the world the fog has revealed for good, 0 to 1.
    virtual float GetDiscoveryPercentage();

    // --- beasts (level 99: the boss) ---
    // A free beast of the level (a boss also shown by the fog), how many, and bringing dead ones
    // back when the level runs short.
    virtual bool IsHadAvailableBeast(int level);
    virtual int GetAvailableBeastCount(int level);
    virtual void CheckToRespawnBeast(int level);
    // Dead beasts of the level called back, at most atMost; how many came.
    virtual int CallBackDeadBeasts(int level, int atMost);

    // --- the builder's site and upgrade ---
    virtual Site_Node* RequestNeedMoreLand(Base_Object* builder);
    virtual Site_Node* GetNextUpgrade();
    virtual bool IsSitesSorted();
    // A stone or marble decoration on ready land waits for its stock: land is not what is missing.
    virtual bool IsSiteWaitingForMaterial();

    // --- the group's request bubble ---
    virtual bool IsBubbleEnable(Worker_Group& wg);
    virtual void TurnOffHover(Worker_Group& wg);
    // The workers' looks: a hurt worker's red (the pregnancy marker stays hidden).
    virtual void RefreshWorkerStatus(Worker_Group& wg);
    // A group with nothing to do gives its place at the King to a group waiting for one.
    virtual void MakeRoom(Worker_Group& wg);

protected:
    // A fake is made before its world and told it later; what it does not answer itself asks it.
    Deck_Queries() = default;
    void SetWorld(eng::World& world) { world_ = &world; }

private:
    eng::World* world_ = nullptr;
};

}  // namespace game
