// The King's side of newcomers and visitors: bodies filed by role, the offer bubble (where it
// stands, and that a busy visitor still gets it once idle), sending visitors away, the offers
// settled when they are gone, and the first newcomers of a new world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/cinematic_state.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/requests/deck_queries.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_temporary_revealer_container.h"
#include "game/units/groups/king_groups.h"
#include "tests/support/king_fixture.h"

using namespace game;

namespace {

// Snapshot of one onOfferBubble event: where the bubble stands, the step number of its offer, and
// how many visitors its list held at that moment.
struct Bubble {
    eng::Vec3 at;
    int step;
    std::size_t listed;
};

// Runs the King with a recorder on his offer bubble event, so a test can count the bubbles and
// check their place and visitors. Visitors are added directly to the King at a chosen spot, and a
// test then calls the arrival or rejection itself.
class KingVisitorsTest : public king_test::King_Fixture {
protected:
    void SetUp() override {
        King_Fixture::SetUp();
        // The size is copied inside the handler because the list comes by reference and may change
        // after the event.
        King::onOfferBubble.Add([this](eng::Vec3 at, const Deck_Data::Data::Step& s, const King::Walkers& list) {
            bubbles.push_back({at, s.step, list.size()});
        });
        // A fixed exit well away from the spots where these tests place their visitors, so walking
        // out is a real walk and the visitor is not there already.
        King::wanderOutPoint = [] { return eng::Vec3{20, 0, 20}; };
    }
    static Deck_Data::Data::Step StepOf(Deck_Data::Deck_Action action, const std::string& code = "", int n = 5) {
        Deck_Data::Data::Step s;
        s.deck_Action = action;
        s.actionCode = code;
        s.step = n;
        return s;
    }
    // Adds a visitor that belongs to no group. The returned reference dangles once the visitor is
    // gone, so tests that wait for its departure hold an eng::Ref as well.
    Worker& Visitor(Deck_Data::Deck_Action action, eng::Vec3 at, const std::string& code = "",
                    Worker_Group_Type type = Worker_Group_Type::Woodcutter) {
        const Deck_Data::Data::Step s = StepOf(action, code);
        Worker* w = theKing->AddWanderingWorker(type, nullptr, at, s);
        // OnReachKing and OnReachNowhere are handed the worker without a step, so the offer must
        // be on the worker itself.
        w->step = s;
        return *w;
    }
    // Relies on eng::Ref turning false when its worker is destroyed. The Ref must be made while
    // the worker still exists.
    bool Gone(const eng::Ref<Worker>& w, double seconds) {
        return Until([&] { return !w; }, seconds);
    }
    // Polls for up to a second until a move order shows in the state. Tests assert this first,
    // since a visitor that is still idle would not exercise the waiting bubble.
    bool Walking(Worker& w) {
        return Until([&] { return w.m_ObjectState().m_State() == Object_State::State::Walk; }, 1);
    }
    std::vector<Bubble> bubbles;
};

TEST_F(KingVisitorsTest, EachRoleIsNamedAndFiledInItsOwnList) {
    using A = Deck_Data::Deck_Action;
    using T = Worker_Group_Type;
    struct Case {
        A action;
        const char* code;
        const char* name;
        T type;
        const std::vector<eng::Ref<Worker>>* list;
        bool fog;
    };
    // The healer list takes the exact code "heal" only: "heal2" and "Heal" both land among the
    // plain wisemen, so the match is on the whole code and is case-sensitive. The Dailyman has no
    // list to check, hence the null.
    const Case cases[] = {
        {A::NewWorker, "", "Worker (Miner)", T::Miner, &theKing->newcomerWorkers, true},
        {A::NewWorkerIAP, "IAP_001", "IAP Worker", T::IAP, &theKing->king_IAP_Worker_Holder->workers, true},
        {A::Explore, "", "Explorer Worker", T::Explorer, &theKing->king_Explorer_Worker_Holder->workers, false},
        {A::Merchant, "", "Merchant Worker", T::Merchant, &theKing->king_Merchant_Worker_Holder->workers, true},
        {A::Wiseman, "heal", "Wiseman Worker", T::Wiseman, &theKing->king_Wiseman_Worker_Holder->wisemanHealers, true},
        {A::Wiseman, "heal2", "Wiseman Worker", T::Wiseman, &theKing->king_Wiseman_Worker_Holder->wisemans, true},
        {A::Wiseman, "Heal", "Wiseman Worker", T::Wiseman, &theKing->king_Wiseman_Worker_Holder->wisemans, true},
        {A::Dailyman, "", "Dailyman Worker", T::Dailyman, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.code);
        // Miner is passed for every role, yet only the plain newcomer stays a Miner. The merchant,
        // for one, must come out as Merchant, so the role overrides the requested type.
        Worker& w = Visitor(c.action, {3, 0, 3}, c.code, T::Miner);
        EXPECT_EQ(w.entity().name(), c.name);
        EXPECT_EQ(w.worker_Group_Type, c.type);
        EXPECT_EQ(w.m_NormalWorkerGroup(), nullptr);
        if (c.list) {
            ASSERT_FALSE(c.list->empty());
            // Visitors from earlier cases remain in the same world, so the new one is looked for
            // at the end of its list.
            EXPECT_EQ(c.list->back().get(), &w);
        }
        // The explorer is the one role here that gets no fog revealer.
        EXPECT_EQ(w.entity().GetComponent<Fog_Of_War_Temporary_Revealer_Container>() != nullptr, c.fog);
    }
    EXPECT_EQ(theKing->GetCurrentIAPWorkersCount(), 1);
    EXPECT_EQ(theKing->GetCurrentExplorerWorkersCount(), 1);
    EXPECT_EQ(theKing->GetCurrentMerchantWorkersCount(), 1);
    EXPECT_TRUE(theKing->m_IsAlreadyHadNewcomerWorker());
    Deck_Queries queries(theKing->world());
    EXPECT_TRUE(queries.IsNewcomerWaiting());
}

TEST_F(KingVisitorsTest, AMerchantVanishesWhereItStandsUnlessForcedOrComeForAShopOffer) {
    struct Case {
        const char* code;
        bool forced;
        bool walks;
    };
    // An ordinary merchant disappears on the spot. Either an IAP code or isForceWalkOut is enough
    // to make it walk instead.
    for (const Case c : {Case{"M_01", false, false}, Case{"IAP_002", false, true}, Case{"M_01", true, true}}) {
        SCOPED_TRACE(std::string(c.code) + (c.forced ? " forced" : ""));
        Worker& m = Visitor(Deck_Data::Deck_Action::Merchant, {2, 0, -2}, c.code);
        eng::Ref<Worker> ref(&m);
        theKing->RejectWanderingWorker(nullptr, &m, {.isForceWalkOut = c.forced});
        // The merchant leaves the King's count at once, before it has walked anywhere.
        EXPECT_EQ(theKing->GetCurrentMerchantWorkersCount(), 0);
        if (!c.walks) {
            ASSERT_TRUE(Gone(ref, 0.5));
            continue;
        }
        // Being more than 2 units from its start shows that it really walked. The check reads
        // through the Ref, so the merchant must still exist at that point; only afterwards may it
        // vanish.
        ASSERT_TRUE(Until([&] { return eng::Vec3::Distance(ref->transform().position(), {2, 0, -2}) > 2; }, 5));
        ASSERT_TRUE(Gone(ref, 30));
    }
}

TEST_F(KingVisitorsTest, SendingAwayTheLastMemberOfAGroupRemovesTheGroup) {
    Worker_Group& group = MakeGroup(Worker_Group_Type::Woodcutter, 1);
    King_Groups::Of(world()).worker_Groups.emplace_back(&group);
    eng::Ref<Worker_Group> ref(&group);
    // This visitor is not a member of the group. What decides the group's fate is whether its
    // workers list is empty when the visitor is rejected.
    Worker& a = Visitor(Deck_Data::Deck_Action::NewWorker, {1, 0, 1});
    theKing->RejectWanderingWorker(&group, &a);
    // Gives a removal time to take effect before the Ref is read.
    driver->Frames(2);
    EXPECT_TRUE(ref);  // it still has its worker
    group.workers.clear();
    Worker& b = Visitor(Deck_Data::Deck_Action::NewWorker, {1, 0, 1});
    theKing->RejectWanderingWorker(&group, &b);
    driver->Frames(2);
    EXPECT_FALSE(ref);
    // The group must also leave the King_Groups list, not just be destroyed.
    EXPECT_TRUE(King_Groups::Of(world()).worker_Groups.empty());
    EXPECT_TRUE(theKing->newcomerWorkers.empty());
}

TEST_F(KingVisitorsTest, APairGetsItsBubbleAtTheFirstNewcomerAndASingleArrivalTwoAlongZ) {
    Worker& first = Visitor(Deck_Data::Deck_Action::NewWorker, {1, 0, 0});
    Worker& second = Visitor(Deck_Data::Deck_Action::NewWorker, {3, 0, 0});
    second.is2nd = true;
    const King::Walkers pair{eng::Ref<Worker>(&first), eng::Ref<Worker>(&second)};
    // The second newcomer is the one reported, yet the bubble must stand at the first one's spot,
    // (1, 0, 0), and not at (3, 0, 0).
    theKing->OnReachKing(second, &pair);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0].at, (eng::Vec3{1, 0, 0}));
    EXPECT_EQ(bubbles[0].listed, 2u);
    Worker& merchant = Visitor(Deck_Data::Deck_Action::Merchant, {-4, 0, 1});
    theKing->OnReachKing(merchant, nullptr);  // no anchor for a merchant
    ASSERT_EQ(bubbles.size(), 2u);
    // The merchant stands at z = 1, and 1 + 2 gives 3; x and y stay as they were.
    EXPECT_EQ(bubbles[1].at, (eng::Vec3{-4, 0, 3}));
    EXPECT_EQ(bubbles[1].listed, 1u);  // the lone merchant is its bubble's visitor
}

// A visitor still busy when asked for its bubble gets it once it stands idle, exactly once; one
// sent away in the meantime gets none.
TEST_F(KingVisitorsTest, ABusyVisitorGetsItsBubbleOnceIdle) {
    Worker& first = Visitor(Deck_Data::Deck_Action::NewWorker, {1, 0, 0});
    Worker& second = Visitor(Deck_Data::Deck_Action::NewWorker, {1, 0, 3});
    const King::Walkers pair{eng::Ref<Worker>(&first), eng::Ref<Worker>(&second)};
    // A walk of 4 units keeps the second newcomer busy while both arrivals are reported.
    second.m_ObjectCommand()->OrderToMove(eng::Vec3{5, 0, 3}, nullptr, 0.1f);
    ASSERT_TRUE(Walking(second));
    theKing->OnReachKing(first, &pair);   // the first arrived, its mate walks on
    theKing->OnReachKing(second, &pair);  // asked again: still one promise
    EXPECT_TRUE(bubbles.empty());
    ASSERT_TRUE(Until([&] { return !bubbles.empty(); }, 10));
    // A duplicate bubble would come late, so the test runs on for a while before it counts.
    driver->Frames(30);
    EXPECT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0].listed, 2u);

    bubbles.clear();
    Worker& busy = Visitor(Deck_Data::Deck_Action::Dailyman, {0, 0, 2});
    busy.m_ObjectCommand()->OrderToMove(eng::Vec3{0, 0, 6}, nullptr, 0.1f);
    ASSERT_TRUE(Walking(busy));
    theKing->OnReachKing(busy, nullptr);
    theKing->RejectWanderingWorker(nullptr, &busy);
    // The walk was 4 units long, so these frames leave ample time for a bubble still pending for
    // the rejected visitor to appear.
    driver->Frames(600);
    EXPECT_TRUE(bubbles.empty());
}

TEST_F(KingVisitorsTest, KeptAtTheKingTheVisitorsGetOneBubbleAndTheirNextWalkEndsAtOnce) {
    Worker& a = Visitor(Deck_Data::Deck_Action::NewWorker, {1, 0, 0});
    Worker& b = Visitor(Deck_Data::Deck_Action::NewWorker, {2, 0, 0});
    const King::Walkers pair{eng::Ref<Worker>(&a), eng::Ref<Worker>(&b)};
    // With isNotWalkOut the rejection keeps both newcomers: they stay in the King's list, are
    // flagged as idle near him, and share a single bubble.
    theKing->RejectWanderingWorker(nullptr, pair, {.isNotWalkOut = true});
    EXPECT_EQ(bubbles.size(), 1u);
    EXPECT_TRUE(a.isIdleAtNearKing && b.isIdleAtNearKing);
    EXPECT_EQ(theKing->newcomerWorkers.size(), 2u);
}

TEST_F(KingVisitorsTest, AShopOfferVisitorLeavingReArmsTheMerchantUnlessItsPaidOfferWasRewardedBefore) {
    Save& s = *save;
    struct Case {
        const char* name;
        bool paid;
        bool rewardedBefore;
        bool arms;
    };
    for (const Case c : {Case{"unpaid", false, false, true}, Case{"paid, first time", true, false, true},
                         Case{"paid, rewarded before", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // The cases share one save, so a timer or reward left by the previous case would decide
        // the next one.
        data().merchant_Inventory.datas.clear();
        s.iap_Inventory.datas.clear();
        if (c.rewardedBefore) s.iap_Inventory.MarkAsRewarded("IAP_001");
        Worker& v = Visitor(Deck_Data::Deck_Action::NewWorkerIAP, {2, 0, 2}, "IAP_001");
        eng::Ref<Worker> ref(&v);
        v.isIAPPaid = c.paid;
        // Stands in for the end of the walk out: the offer is settled and the visitor removed
        // without walking there.
        theKing->OnReachNowhere(v);
        driver->Frames(1);
        EXPECT_FALSE(ref);
        const Base_Timer_Inventory::Data* timer = data().merchant_Inventory.GetData("merchant");
        // The merchant timer is missing only when the offer was paid and its reward had been
        // marked earlier. A first paid offer still arms it.
        ASSERT_EQ(timer != nullptr, c.arms);
        if (timer) {
            EXPECT_FLOAT_EQ(timer->timeLeft, 60);
        }
        // Leaving marks a paid offer as rewarded and leaves an unpaid one unmarked. In the third
        // case the mark was there beforehand and must survive.
        EXPECT_EQ(s.iap_Inventory.IsRewarded("IAP_001"), c.paid);
    }
}

TEST_F(KingVisitorsTest, TimedOutShopOffersSendTheirVisitorsAway) {
    Worker& mine = Visitor(Deck_Data::Deck_Action::NewWorkerIAP, {2, 0, 2}, "IAP_001");
    Visitor(Deck_Data::Deck_Action::NewWorkerIAP, {2, 0, 2}, "IAP_002");
    Base_Timer_Inventory::Data out;
    out.uid = "IAP_001";
    // The event carries only the timer data, so the uid has to be matched with the visitor's
    // action code: "IAP_001" picks the first visitor and leaves "IAP_002" alone.
    IAP_Inventory::onTimeOut.Invoke(out);
    ASSERT_EQ(theKing->GetCurrentIAPWorkersCount(), 1);
    EXPECT_NE(theKing->king_IAP_Worker_Holder->workers.front().get(), &mine);
    // No frame has run since the event, so the reference is still valid. The callback shows that
    // the visitor is on its way out.
    EXPECT_TRUE(mine.wanderingWorkerDisappearCallback);
}

TEST_F(KingVisitorsTest, TheFirstNewcomersComeOnceAfterTheIntroOfTheFirstWorld) {
    eng::Entity& left = world().CreateEntity("stand 0");
    left.transform().SetPosition({-1, 0, -2});
    eng::Entity& right = world().CreateEntity("stand 1");
    right.transform().SetPosition({1, 0, -2});
    theKing->objWorkers = {&left, &right};
    // In any world but the first, index 0, the end of a cutscene must bring nobody. This is tried
    // first, because the pair comes only once.
    save->currentWorld = 1;
    Cinematic_State::onEndCutscene.Invoke();
    EXPECT_TRUE(theKing->newcomerWorkers.empty());
    save->currentWorld = 0;
    Cinematic_State::onEndCutscene.Invoke();
    ASSERT_EQ(theKing->wanderWorkers.size(), 2u);
    Worker& hunter = *theKing->wanderWorkers[0];
    Worker& harvester = *theKing->wanderWorkers[1];
    EXPECT_EQ(hunter.worker_Group_Type, Worker_Group_Type::Hunter);
    EXPECT_EQ(harvester.worker_Group_Type, Worker_Group_Type::Harvester);
    // The hunter takes the second stand and the harvester the first, the reverse of their order in
    // wanderWorkers.
    EXPECT_EQ(hunter.transform().position(), (eng::Vec3{1, 0, -2}));
    EXPECT_EQ(harvester.transform().position(), (eng::Vec3{-1, 0, -2}));
    EXPECT_TRUE(hunter.isWanderingWorker && harvester.isWanderingWorker);
    EXPECT_EQ(hunter.step.step, game::Deck_Data::Data::Step::kVisitStep);
    ASSERT_EQ(bubbles.size(), 1u);
    // The hunter stands at z = -2, and two units along z gives 0. The bubble is the hunter's
    // alone: it lists one visitor although two newcomers have come.
    EXPECT_EQ(bubbles[0].at, (eng::Vec3{1, 0, 0}));
    EXPECT_EQ(bubbles[0].listed, 1u);
    EXPECT_EQ(theKing->newcomerWorkers.size(), 2u);
    // Heard again (the tutorial's end): no second pair.
    Tutorial_State::onTutorialDone.Invoke();
    EXPECT_EQ(theKing->newcomerWorkers.size(), 2u);
    EXPECT_EQ(bubbles.size(), 1u);
}

}  // namespace
