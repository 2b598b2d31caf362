#pragma once
// The dealer: decides what each worker group that is ready to order is asked to do next, by the
// chances and rules of the design settings, and hands the deal to the group's bubble. A group
// for which nothing can be dealt waits in a retry queue, retried once per dealing cycle. On the
// same cycle it offers newcomers in pairs of classes and asks for beasts when hunters lack prey.
//   deck_step_runner.cpp           life cycle, the dealing cycle, the readiness filter, the queue
//   deck_step_runner_deal.cpp      the deal by class and the beast shortage
//   deck_step_runner_newcomer.cpp  the newcomer offer and its pair of classes
//   deck_step_runner_visits.cpp    the offer visitor's and the merchant's visits
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/requests/deck_queries.h"
#include "game/units/groups/worker_group.h"

namespace game {

struct GameSettingData;
struct New_Worker_Order;
struct Save_Data;

class Deck_Step_Runner : public eng::Component,
                         public Holder_Access,
                         public eng::WorldInstance<Deck_Step_Runner> {
public:
    using OnAction = eng::StaticEvent<const Request&>;  // news of a deal, just before its bubble takes it
    using OnNewWorker = eng::StaticEvent<const Deck_Data::Data::Step&, bool, Worker_Group_Type, Worker_Group_Type>;
    using OnInitialize = eng::StaticEvent<Deck_Step_Runner*>;
    using OnNeedMoreBeast = eng::StaticEvent<int, int>;  // level, amount

    static OnAction onAction;
    // A pair of newcomer classes (the second may be Null), whether the first cycle's instant
    // spawn point is used.
    static OnNewWorker onNewWorker;
    // The offer visitor with the starter pack, and the merchant; the two classes carry nothing.
    static OnNewWorker onIAPWorker;
    static OnNewWorker onMerchant;
    static OnInitialize onInitialize;  // once on world ready, before the deck is copied
    // News that a hunt lacks that many beasts of the level, beside the spawner's call.
    static OnNeedMoreBeast onNeedMoreBeast;

    static constexpr float kInstantStepSeconds = 0.1f;
    static constexpr const char* kNeedMoreLand = "Need more land!";
    static constexpr const char* kNeedMoreFarm = "Need more farm!";
    static constexpr const char* kStarterPack = "IAP_001";
    static constexpr const char* kMerchantCountdown = "merchant";
    static constexpr float kMerchantRearmSeconds = 1800;

    std::vector<Deck_Data::Data::Step> m_PlayingDeck;  // empty until the world is ready
    int currentStep = 0;
    int instantStep = 0;  // cycles still on the short wait
    bool isNewWorkerNotAvailable = false;
    float stepAddTimer = 0;
    // Groups that got nothing, oldest first; each at most once.
    std::deque<eng::Ref<Worker_Group>> workerGroupsRequestForOrder;
    // The village's answers; the plain ones until the scene hands the King's.
    Deck_Queries* queries = nullptr;
    eng::Random* random = &eng::Random::Global();

    void OnCreate() override;
    void Initialize();
    void SetupPlayingDeck(const Deck_Data::Data& data);
    const Deck_Data::Data::Step* m_CurrentStepOfPlayingDeck() const;

    // The readiness filter, then the deal.
    void Worker_Group_onReadyToOrder(Worker_Group* wg, bool isForce);
    void OnRequestActionOrder(Worker_Group_Type type, Worker_Group* wg);
    void OnRequestNewWorkerOrder();
    void CheckBeast(int beastLevel, int workerCount);
    // The shop's spawner asks for the offer visitor: dealt unless a cinematic plays, the pack is
    // taken or run out, or one is here already.
    void DealOfferVisitor();
    // The merchant's countdown ran out: with merchants on and an offer record kept, and while the
    // pack is not on sale by its own visitor, the countdown starts again and, with no merchant
    // here, he is dealt. Nothing subscribes it yet: the merchant's controller will.
    void Merchant_Inventory_onTimeOut(const Base_Timer_Inventory::Data& data);

    bool IsQueued(const Worker_Group* wg) const;
    // The template of a class in the deck; -1 for a class without one.
    static int TemplateOf(Worker_Group_Type type);

private:
    eng::Routine InitialRoutine(Deck_Data::Data data);
    eng::Routine StepAddingRoutine();
    void RetryHead();
    void Queue(Worker_Group& wg);
    void Unqueue(const Worker_Group* wg);
    void NoRequest(Worker_Group& wg);
    // Under automatic ordering, a blocked request dealt again unchanged to the group that was last
    // shown it; the record follows every deal.
    bool IsShownBlockAgain(Worker_Group& wg, const Request& deal);
    void ForgetShownBlock(const Worker_Group* wg);  // the group took a request
    // Under automatic ordering, a heal or rest let go for want of a bed ("Need more house!") is
    // shown once: the group is dealt none again until a house has room or it takes a request.
    bool IsWaitingForBed(const Worker_Group& wg, const Request& deal);
    void Request_Panel_onRequestBlocked(const Request& blocked);
    bool Roll(float p) { return random->Value() > p; }  // most chances fire above the setting
    // Each deal by class; false when there is nothing to deal.
    bool DealHarvester(Worker_Group& wg, Request& deal);
    bool DealBuilder(Worker_Group& wg, Request& deal);
    void DealFarmer(Worker_Group& wg, Request& deal);
    bool DealHunter(Worker_Group& wg, Request& deal);
    bool DealMiner(Request& deal);
    const GameSettingData& Settings();

    std::optional<Deck_Queries> plainQueries_;  // made with the world, in OnCreate
    // The blocked requests ("Need more land!", "Need more farm!") groups were last shown. Dead
    // groups are dropped when an entry is added, so the lists stay as long as the roster.
    std::vector<std::pair<eng::Ref<Worker_Group>, std::string>> shownBlocks_;
    std::vector<eng::Ref<Worker_Group>> waitingForBed_;
    eng::RoutineHandle initialRoutine_;
    eng::RoutineHandle stepAddingRoutine_;
};

// The newcomer pair for the offered classes (Builder, Farmer, Harvester, Hunter, Miner,
// Woodcutter order); isMinerLocked keeps the Miner out of the fallback for an empty list.
struct Newcomer_Pair {
    Worker_Group_Type first = Worker_Group_Type::Null;
    Worker_Group_Type second = Worker_Group_Type::Null;
};
Newcomer_Pair ChooseNewcomerPair(std::vector<Worker_Group_Type> candidates, Worker_Group_Type lastChoose,
                                 Worker_Group_Type lastNotChoose, float declinedChance, float acceptedChance,
                                 bool isMinerLocked, eng::Random& random);
// The classes a newcomer row offers; a row with miners before the miner feature unlocks offers
// the five others.
std::vector<Worker_Group_Type> NewcomerCandidates(const New_Worker_Order& order, int savedWorkers, bool isMinerUnlocked);

}  // namespace game
