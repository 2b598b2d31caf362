// The request bubble of a worker group: the deal it keeps and shows, its icon and analytics kind,
// its tint, which taps open the request and which are refused, the stale requests that ask for a
// new deal, the deck's questions it answers, and the rewarded countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/haptics.h"
#include "engine/ui/text.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/touch_tap.h"
#include "game/requests/build_requests.h"
#include "game/requests/deck_queries.h"
#include "game/requests/request_action.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/requests/worker_group_hover_tap_from_worker.h"
#include "game/units/king_idle_positions.h"
#include "game/units/request_orders.h"
#include "game/units/worker.h"
#include "game/world/need_more_land.h"
#include "tests/support/orders.h"
#include "tests/support/unit_fixture.h"
#include "tests/support/group_bubble.h"

using namespace game;
using T = Worker_Group_Type;

namespace {

// Deals requests straight to a group's bubble and records what the bubble announces. Three
// listeners fill the vectors that the tests read: taps for opened requests, shown for bubbles that
// appeared, forced for groups that want a new deal. A test usually makes groups, deals, clears the
// vector it cares about, acts, and then compares. Groups stay in the world until the test ends, so
// the table tests must undo whatever a case leaves switched on.
class WorkerGroupHoverTest : public testing_support::Unit_Fixture {
protected:
    void SetUp() override {
        Unit_Fixture::SetUp();
        // The hint is copied out of the request, so a recorded tap keeps its text after the bubble
        // takes another deal.
        Worker_Group_Hover::onTapToOrder.Add([this](bool isAuto, Worker_Group* g, Worker_Group_Hover*,
                                                    const Request& r) { taps.push_back({isAuto, g, r.hint}); });
        Worker_Group_Hover::onRequestBubbleShow.Add(
            [this](const std::string& type, const std::string& kind, int, int) { shown.push_back(type + " " + kind); });
        // Unforced calls are dropped: the stale-request tests look for the forced ones, by which a
        // showing bubble asks for a new deal.
        Worker_Group::onReadyToOrder.Add([this](Worker_Group* g, bool force) {
            if (force) forced.push_back(g);
        });
    }
    // Builds a group of one worker by hand, without the King's hiring. The group needs its type
    // before the worker joins, and a place in the King's roster so that it counts among the
    // village's groups. Each call makes a separate group, even for a type that already has one.
    Worker_Group& MakeGroup(T type) {
        Worker_Group& g = CreateWorkerGroupObject(world());
        g.worker_Group_Type = type;
        Worker& w = MakeWorker({2, 0, 2}, type, &g);
        // The counter keeps the uids of one test distinct, however many groups its loop makes.
        w.m_SaveData().uid = "WORKER_" + std::to_string(++made);
        g.AddWorkerToGroup(w);
        eng::Entity& place = world().CreateEntity("Fixed");
        g.king_Idle_Positions = &place.AddComponent<King_Idle_Positions>();
        King_Groups::Of(world()).worker_Groups.emplace_back(&g);  // the King's roster
        return g;
    }
    // Expects a group that has a bubble, as those from MakeGroup do. The bare group in the deck's
    // test has to be asked through Deck_Queries instead.
    static Worker_Group_Hover& Bubble(Worker_Group& g) { return *testing_support::BubbleOf(g); }
    // Storage that pays for any request of these tests.
    static void FillStorage() {
        // Tests of the red tint need this: a hinted request that storage cannot pay turns white
        // and loses its hint, so an empty storage would hide what they check.
        Save_Data* data = Scriptable_Object_Holder::Get()->m_Save()->GetWorldData();
        for (Currency_Type c : {Currency_Type::Wood, Currency_Type::Food, Currency_Type::Stone})
            data->inventory.StoreResourcesInStorage(1000, c);
    }
    // Fills in the group and its type, so a case sets just the fields it is about. The request is
    // taken by value, which leaves the caller's own copy unchanged.
    void Deal(Worker_Group& g, Request d = {}) {
        d.worker_Group = &g;
        d.step.worker_Group_Type = g.worker_Group_Type;
        testing_support::BubbleOf(g)->Deal(d);  // as the deck hands it over
    }
    // Names the icons that are switched on, joined by "+". Two at once would read "wood+food" and
    // none would read as an empty string, so comparing with a single name also proves that no
    // other icon shows.
    static std::string ActiveIcon(Worker_Group_Hover& b) {
        const std::pair<eng::Ref<eng::Entity>*, const char*> icons[] = {
            {&b.objHoverWood, "wood"},     {&b.objHoverStone, "stone"},   {&b.objHoverFood, "food"},
            {&b.objHoverBuilder, "build"}, {&b.objHoverFarmer, "farm"},   {&b.objHoverHunter, "hunt"},
            {&b.objHoverBirth, "birth"},   {&b.objHoverHeal, "heal"},     {&b.objHoverRest, "rest"}};
        std::string on;
        for (const auto& [icon, name] : icons)
            if ((*icon)->activeSelf()) on += on.empty() ? name : std::string("+") + name;
        return on;
    }

    // One opened request as the listener saw it. The group pointer tells whose bubble opened when
    // several are showing.
    struct Tap {
        bool isAuto;
        Worker_Group* group;
        std::string hint;
    };
    std::vector<Tap> taps;
    std::vector<std::string> shown;
    std::vector<Worker_Group*> forced;
    int made = 0;
};

// --- the icon and the analytics kind ---

struct Kind_Case {
    // One kind of request: dealt changes a default request into that kind, and icon and key are
    // what the bubble must then show and report.
    const char* name;
    T type;
    void (*dealt)(Request&);
    const char* icon;
    const char* key;
};

// Several kinds share an icon and differ in the key alone: stone and marble, harvest and stump,
// hunt and boss. Heal and birth take the place of the worker's usual icon, which is why they are
// dealt to a woodcutter and a harvester.
const Kind_Case kKinds[] = {
    {"cut", T::Woodcutter, [](Request&) {}, "wood", "cutWood"},
    {"stone", T::Miner, [](Request&) {}, "stone", "mineStone"},
    {"marble", T::Miner, [](Request& d) { d.isMarble = true; }, "stone", "mineMarble"},
    {"harvest", T::Harvester, [](Request&) {}, "food", "harvest"},
    {"stump", T::Harvester, [](Request& d) { d.isCleanUpStump = true; }, "food", "cleanStump"},
    {"build", T::Builder, [](Request&) {}, "build", "build"},
    {"farm", T::Farmer, [](Request&) {}, "farm", "farm"},
    {"hunt", T::Hunter, [](Request&) {}, "hunt", "hunt"},
    {"boss", T::Hunter, [](Request& d) { d.beastLv = 99; }, "hunt", "fightBoss"},
    {"heal", T::Woodcutter, [](Request& d) { d.isHealing = true; }, "heal", "heal"},
    {"birth", T::Harvester, [](Request& d) { d.isGaveABirth = true; }, "birth", "birth"},
};

TEST_F(WorkerGroupHoverTest, EachKindShowsOneIconAndReportsItsKind) {
    for (const Kind_Case& c : kKinds) {
        SCOPED_TRACE(c.name);
        Worker_Group& g = MakeGroup(c.type);
        Request d;
        c.dealt(d);
        // Cleared right before the deal, so that a size of 1 below means one deal announces its
        // bubble once.
        shown.clear();
        Deal(g, d);
        Worker_Group_Hover& b = Bubble(g);
        EXPECT_TRUE(b.IsBubbleEnable());
        EXPECT_EQ(ActiveIcon(b), c.icon);
        for (const auto& image : b.images) EXPECT_NE(image->sprite, nullptr);  // every icon drawn from the atlas
        EXPECT_EQ(b.GetParam2(), c.key);
        ASSERT_EQ(shown.size(), 1u);
        // The listener joined type and kind with a space, giving for example the woodcutter's name
        // followed by "cutWood". The kind sent with the event must be the key that GetParam2
        // returns.
        EXPECT_EQ(shown[0], std::string(NameOf(c.type)) + " " + c.key);
    }
}

// A group out of stamina is offered a rest whatever it was dealt, and reports it as one; a heal
// still comes first.
TEST_F(WorkerGroupHoverTest, AGroupOutOfStaminaShowsTheRestIcon) {
    Worker_Group& g = MakeGroup(T::Woodcutter);
    // The entry goes in under the entity's name before the deal, since the bubble picks its icon
    // when it is dealt.
    data().stamina_Inventory.AddData(g.entity().name(), 0);
    Deal(g);
    EXPECT_EQ(ActiveIcon(Bubble(g)), "rest");
    EXPECT_EQ(Bubble(g).GetParam2(), "rest");
    Request heal;
    heal.isHealing = true;
    Deal(g, heal);
    EXPECT_EQ(ActiveIcon(Bubble(g)), "heal");
    // A single box is enough to bring the ordinary icon back; the group need not be full. The new
    // deal is what redraws the bubble.
    data().stamina_Inventory.GetData(g.entity().name())->stamina = 1;
    Deal(g);
    EXPECT_EQ(ActiveIcon(Bubble(g)), "wood");
}

TEST_F(WorkerGroupHoverTest, ADealForAnotherGroupIsIgnoredAndOneForABusyGroupIsKeptButNotShown) {
    Worker_Group& mine = MakeGroup(T::Woodcutter);
    Worker_Group& other = MakeGroup(T::Woodcutter);
    Deal(other);
    EXPECT_FALSE(Bubble(mine).IsBubbleEnable());

    Worker& w = *mine.WorkerAt(0);
    // A long walk keeps the worker busy while the deal arrives, and the assertion after it makes
    // sure of that. Without it an idle worker would let the bubble show, and the test would fail
    // for the wrong reason.
    w.m_ObjectCommand()->OrderToMove(eng::Vec3{20, 0, 20}, nullptr, 0.1f);  // walking: not idle
    ASSERT_FALSE(mine.IsAllWorkersIdle());
    shown.clear();
    Request d;
    d.hint = "Need more land!";
    Deal(mine, d);
    EXPECT_FALSE(Bubble(mine).IsBubbleEnable());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Bubble(mine).request.hint, "Need more land!");  // the values stay for the next showing
}

// --- the tint ---

TEST_F(WorkerGroupHoverTest, AHintedRequestIsRedAndAPlainOneWhite) {
    struct Case {
        const char* hint;
        int farmTier;
        T type;
        bool red;
    } cases[] = {
        {"", -1, T::Builder, false},
        {"Need more land!", -1, T::Builder, true},
        {"Need more farm!", 99, T::Farmer, true},
    };
    // With the price covered in each case, the hint alone decides the tint.
    FillStorage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        Worker_Group& g = MakeGroup(c.type);
        Request d;
        d.hint = c.hint;
        d.farmTier = c.farmTier;
        Deal(g, d);
        Worker_Group_Hover& b = Bubble(g);
        EXPECT_EQ(b.m_IsRedIconUsing(), c.red);
        // Checks both directions at once: each image has the red tint when the case is red, and
        // some other colour when it is not.
        for (const auto& image : b.images) EXPECT_EQ(image->color == b.redTint, c.red);
        EXPECT_EQ(b.request.hint, c.hint);  // storage covers the price: the hint stays
    }
    // A hinted request storage cannot pay shows white and carries the not-enough marker.
    Save_Data* data = Scriptable_Object_Holder::Get()->m_Save()->GetWorldData();
    // Takes out exactly what is stored, leaving no wood while food and stone stay full. The
    // builder's request is paid in wood, so this alone makes it too dear.
    data->inventory.UseResourcesFromStorage(data->inventory.GetStorageAmount(Currency_Type::Wood), Currency_Type::Wood);
    Worker_Group& poor = MakeGroup(T::Builder);
    Request d;
    d.hint = "Need more land!";
    Deal(poor, d);
    EXPECT_FALSE(Bubble(poor).m_IsRedIconUsing());
    // The marker replaces the text about land, so whoever reads the hint next learns that the
    // price is the obstacle.
    EXPECT_EQ(Bubble(poor).request.hint, "[FORCE_NOT_ENOUGH]");
}

// --- taps ---

TEST_F(WorkerGroupHoverTest, TapsOpenTheRequestOnlyWhereThePlayerMayTap) {
    // Each case prepares the two groups, makes one tap, and says whether mine opens. The isAuto
    // column matters for the taps that open: OnTap(true) must be reported as automatic, while a
    // touch on the bubble or on a worker must not.
    struct Case {
        const char* name;
        void (*setUp)(Worker_Group& mine, Worker_Group& other);
        void (*tap)(Worker_Group& mine, Worker_Group& other);
        bool opens;
        bool isAuto;
    } cases[] = {
        {"bubble", [](Worker_Group&, Worker_Group&) {},
         [](Worker_Group& m, Worker_Group&) { Touch_Tap::TapTagged(*Bubble(m).objTapListener); },
         true, false},
        {"another group's bubble", [](Worker_Group&, Worker_Group&) {},
         [](Worker_Group&, Worker_Group& o) { Touch_Tap::TapTagged(*Bubble(o).objTapListener); },
         false, false},
        {"first tutorial, step 2",
         [](Worker_Group&, Worker_Group&) {
             // Steps 2 and 3 of the same tutorial sit on either side of the limit: the bubble
             // refuses the tap at 2 and takes it at 3.
             Tutorial_State::id = 1;
             Tutorial_State::tutorialProgress = 2;
         },
         [](Worker_Group& m, Worker_Group&) { Touch_Tap::TapTagged(*Bubble(m).objTapListener); },
         false, false},
        {"first tutorial, step 3",
         [](Worker_Group&, Worker_Group&) {
             Tutorial_State::id = 1;
             Tutorial_State::tutorialProgress = 3;
         },
         [](Worker_Group& m, Worker_Group&) { Touch_Tap::TapTagged(*Bubble(m).objTapListener); },
         true, false},
        {"another group in the panel", [](Worker_Group&, Worker_Group& o) { o.isUsingRequestPanel = true; },
         [](Worker_Group& m, Worker_Group&) { Touch_Tap::TapTagged(*Bubble(m).objTapListener); },
         false, false},
        {"the panel open", [](Worker_Group&, Worker_Group&) { Request_Orders::isRequestPanelActive = true; },
         [](Worker_Group& m, Worker_Group&) { Bubble(m).OnTap(true); }, false, true},
        {"automatic", [](Worker_Group&, Worker_Group&) {}, [](Worker_Group& m, Worker_Group&) { Bubble(m).OnTap(true); },
         true, true},
        {"automatic, bubble hidden", [](Worker_Group& m, Worker_Group&) { Bubble(m).TurnOffHover(); },
         [](Worker_Group& m, Worker_Group&) { Bubble(m).OnTap(true); }, false, true},
        {"own worker", [](Worker_Group&, Worker_Group&) {},
         [](Worker_Group& m, Worker_Group&) { Bubble(m).OnWorkerTap(m); }, true, false},
        {"own worker, bubble hidden", [](Worker_Group& m, Worker_Group&) { Bubble(m).TurnOffHover(); },
         [](Worker_Group& m, Worker_Group&) { Bubble(m).OnWorkerTap(m); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker_Group& mine = MakeGroup(T::Woodcutter);
        Worker_Group& other = MakeGroup(T::Woodcutter);
        Deal(mine);
        Deal(other);
        // Runs after both deals, because some cases hide the bubble or mark the other group, and a
        // later deal could show the bubble again.
        c.setUp(mine, other);
        taps.clear();
        c.tap(mine, other);
        // The other group's bubble may rightly open its own request when tapped. Dropping those
        // taps leaves the question of the test: did mine open?
        std::erase_if(taps, [&other](const Tap& t) { return t.group == &other; });
        ASSERT_EQ(taps.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(taps[0].group, &mine);
            EXPECT_EQ(taps[0].isAuto, c.isAuto);
            // Opening the request also hides the bubble it came from.
            EXPECT_FALSE(Bubble(mine).IsBubbleEnable());
        }
        // These flags outlive the case. The other group stays in the roster, so leaving it marked
        // as using the panel would make later cases refuse their taps, and so would the panel flag
        // or a tutorial step left set.
        other.isUsingRequestPanel = false;
        Request_Orders::isRequestPanelActive = false;
        Tutorial_State::id = 0;
        Tutorial_State::tutorialProgress = 0;
    }
}

// Stands for a visitor bubble offering a worker.
struct Offer_Bubble : eng::Component {};

TEST_F(WorkerGroupHoverTest, ATappedWorkerOpensItsGroupsRequestAndANewcomerItsOffer) {
    Worker_Group& g = MakeGroup(T::Woodcutter);
    Deal(g);
    std::vector<Worker*> newcomers;
    const std::string kTemplate = kWorkerTemplate;
    BuildRequests(world());
    // The figure is placed under the group's toParent and is not passed to AddWorkerToGroup here,
    // yet a tap on it must open this group's request.
    eng::Entity* body = world().Instantiate(kTemplate, &g.toParent->transform());
    ASSERT_NE(body, nullptr);
    Worker& member = *body->GetComponent<Worker>();
    eng::Transform* tap = member.transform().Find("Tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->entity().tag(), "WorkerTap");
    // Every tap on a figure gives a pulse under the finger; headless, it is kept to be seen.
    const std::size_t pulses = eng::Haptics::Unplayed().size();
    // Pulses are compared with the count taken before the tap, so any kept from earlier do not
    // matter. The tap must reach the group's bubble and leave the newcomers' list empty.
    Touch_Tap::TapTagged(tap->entity());
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_TRUE(newcomers.empty());
    EXPECT_EQ(eng::Haptics::Unplayed().size(), pulses + 1);

    // A worker with no group: his tap goes to the one bubble that offers him, no other.
    const auto offered = [&](eng::Entity& bubble) {
        // Makes a worker outside any group and ties him to the given bubble, with a callback that
        // records him. Since w is a reference, the callback captures the Worker itself and not a
        // local that ends with this lambda.
        Worker& w = *world().Instantiate(kTemplate)->GetComponent<Worker>();
        Worker_Group_Hover_Tap_From_Worker::Of(w)->OfferedBy(bubble.AddComponent<Offer_Bubble>(),
                                                            [&newcomers, &w] { newcomers.push_back(&w); });
        return &w;
    };
    eng::Entity& bubble = world().CreateEntity("Offer Bubble");
    eng::Entity& otherBubble = world().CreateEntity("Other Offer Bubble");
    Worker* loner = offered(bubble);
    // A second offer stands beside the first, so the single entry expected below proves that the
    // tap reached the loner's own bubble and not both.
    offered(otherBubble);
    Touch_Tap::TapTagged(loner->transform().Find("Tap")->entity());
    ASSERT_EQ(newcomers.size(), 1u);
    EXPECT_EQ(newcomers[0], loner);
    // Still the one tap from the group's member: an offer does not go through onTapToOrder.
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(eng::Haptics::Unplayed().size(), pulses + 2);
    // Once his bubble is gone the tap is heard by nobody (the glide and the pulse still come).
    world().Destroy(bubble);
    driver->Frames(1);
    // The worker himself remains and can still be tapped, but the offer ended with the bubble it
    // was tied to, so the count stays at 1.
    Touch_Tap::TapTagged(loner->transform().Find("Tap")->entity());
    EXPECT_EQ(newcomers.size(), 1u);
    EXPECT_EQ(eng::Haptics::Unplayed().size(), pulses + 3);
    // An installed player takes the pulse instead.
    int played = 0;
    // While a player is installed, pulses go to it and are no longer kept, which is why the kept
    // count stays at three above the start.
    eng::Haptics::SetPlayer([&](eng::Haptics::Pulse) { ++played; });
    Touch_Tap::TapTagged(tap->entity());
    // Removed before the test ends, because the player holds a reference to the local counter.
    eng::Haptics::SetPlayer({});
    EXPECT_EQ(played, 1);
    EXPECT_EQ(eng::Haptics::Unplayed().size(), pulses + 3);
}

// A red builder request with nothing waiting to be built has no order to open. The tap must show
// the hint as a toast instead and leave the bubble up, so that the player can tap it again.
TEST_F(WorkerGroupHoverTest, ARedBuilderRequestWithNoPendingSiteToastsAndKeepsItsBubble) {
    world().CreateEntity("Need_More_Land").AddComponent<Need_More_Land>();
    eng::Entity& toastObj = world().CreateEntity("Not_Enough_Cost");
    auto& text = toastObj.AddComponent<eng::Text>();
    // The toast writes into this text, which lets the test read the message that the player would
    // see.
    toastObj.AddComponent<Not_Enough_Cost>().txtDescription = &text;
    FillStorage();
    Worker_Group& g = MakeGroup(T::Builder);
    Request d;
    d.hint = "Need more land!";
    Deal(g, d);
    // Guards the setup: on a white bubble the tap below would test a different path.
    ASSERT_TRUE(Bubble(g).m_IsRedIconUsing());
    Bubble(g).OnTap(false);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(text.text, "Need more land!");
    EXPECT_TRUE(Bubble(g).IsBubbleEnable());
}

// --- stale requests ---

TEST_F(WorkerGroupHoverTest, AnotherGroupsAcceptedOrderMakesTheShowingBubblesOfItsKindAskAgain) {
    // Builder, farmer and hunter requests go stale when another group of the same type has its
    // order accepted; a woodcutter's does not. The hunter's case uses the Hunt kind, and the
    // builder's second case shows that a hunt leaves other types alone.
    struct Case {
        const char* name;
        T mine, other;
        Order_Kind kind;
        bool asks;
    } cases[] = {
        {"builder after builder", T::Builder, T::Builder, Order_Kind::Work, true},
        {"farmer after farmer", T::Farmer, T::Farmer, Order_Kind::Work, true},
        {"builder after woodcutter", T::Builder, T::Woodcutter, Order_Kind::Work, false},
        {"woodcutter after woodcutter", T::Woodcutter, T::Woodcutter, Order_Kind::Work, false},
        {"hunter after a hunt", T::Hunter, T::Hunter, Order_Kind::Hunt, true},
        {"builder after a hunt", T::Builder, T::Hunter, Order_Kind::Hunt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker_Group& mine = MakeGroup(c.mine);
        Worker_Group& other = MakeGroup(c.other);
        Deal(mine);
        forced.clear();
        // The order event alone reaches no bubble: the accept's start hands the order on.
        Request_Orders::onOrderOnResources.Invoke(testing_support::OrderOn(&other, {}));
        EXPECT_TRUE(forced.empty());
        // Hands the order on together with its kind, as an accept does, and this is what reaches
        // the bubbles.
        RaiseOrder(testing_support::OrderOn(&other, {}), c.kind);
        // Counts the entries for mine, so being asked twice for one order would fail as well.
        EXPECT_EQ(std::count(forced.begin(), forced.end(), &mine), c.asks ? 1 : 0);
        // Bubbles left showing would go on reacting. The builder of the first case, for example,
        // would ask again at the last order of this test, where forced must stay empty.
        Bubble(mine).TurnOffHover();
        Bubble(other).TurnOffHover();
    }
    // The group's own order, and a hidden bubble, ask nothing.
    Worker_Group& builder = MakeGroup(T::Builder);
    Deal(builder);
    forced.clear();
    // The order belongs to the very group whose bubble shows, so its request is not made stale by
    // somebody else. The bubbles of the earlier cases are hidden by now and must keep quiet too.
    RaiseOrder(testing_support::OrderOn(&builder, {}), Order_Kind::Work);
    EXPECT_TRUE(forced.empty());
}

TEST_F(WorkerGroupHoverTest, AShowingHealOrBirthAsksAgainWhenAnotherGroupsIsAccepted) {
    Worker_Group& healer = MakeGroup(T::Woodcutter);
    Worker_Group& mother = MakeGroup(T::Harvester);
    // A miner, unlike the woodcutter and the harvester, so it is the kind of request and not a
    // shared worker type that makes a bubble ask again.
    Worker_Group& other = MakeGroup(T::Miner);
    Request heal;
    heal.isHealing = true;
    Deal(healer, heal);
    Request birth;
    birth.isGaveABirth = true;
    Deal(mother, birth);
    RaiseOrder(testing_support::OrderOn(&other, {}), Order_Kind::Heal);
    // Comparing the whole list shows both halves: the healer asks once, and the mother's showing
    // birth is left alone. The Birth order below turns this round.
    EXPECT_EQ(forced, (std::vector<Worker_Group*>{&healer}));
    forced.clear();
    RaiseOrder(testing_support::OrderOn(&other, {}), Order_Kind::Birth);
    EXPECT_EQ(forced, (std::vector<Worker_Group*>{&mother}));
}

// --- the deck's questions ---

TEST_F(WorkerGroupHoverTest, TheDeckAsksTheBubbleWhetherItShowsAndHidesIt) {
    Worker_Group& g = MakeGroup(T::Woodcutter);
    // The deck reaches the bubble through the group, so the same object answers before the deal,
    // while the bubble shows, and after it is hidden.
    Deck_Queries village(world());
    EXPECT_FALSE(village.IsBubbleEnable(g));
    Deal(g);
    EXPECT_TRUE(village.IsBubbleEnable(g));
    village.TurnOffHover(g);
    EXPECT_FALSE(Bubble(g).IsBubbleEnable());
    // A group without a bubble must be answered with false, since there is nothing to show.
    Worker_Group& bare = world().CreateEntity("Bare").AddComponent<Worker_Group>();
    EXPECT_FALSE(village.IsBubbleEnable(bare));
}

// --- the rewarded countdown ---

TEST_F(WorkerGroupHoverTest, ARewardedCountdownRunsInGameTime) {
    // Set before the request starts, so the countdown runs over 10 game seconds. At double speed
    // that is 5 seconds of the driver's time.
    Tuning().rewardedRequestTimeOut = 10;
    Worker_Group& g = MakeGroup(T::Woodcutter);
    auto& ads = *g.entity().GetComponent<Worker_Group_Ads>();
    std::vector<Worker_Group*> outs;
    Worker_Group_Ads::onTimeOut.Add([&](Worker_Group* w) { outs.push_back(w); });
    Debugger::speedChange(2);
    ads.UseAdsRequest();
    EXPECT_TRUE(ads.isAdsUsable);
    EXPECT_FLOAT_EQ(ads.GetFillAmount(), 1);
    // 2.5 seconds at speed 2 are 5 game seconds, half of the 10, so the fill reads about 0.5.
    driver->Seconds(2.5);
    EXPECT_NEAR(ads.GetFillAmount(), 0.5f, 0.02f);
    // Brings the total to 5.1 seconds, or 10.2 in game time, just past the end. If the speed were
    // ignored, about half of the countdown would still be left.
    driver->Seconds(2.6);
    EXPECT_FALSE(ads.isAdsUsable);
    // One entry means that the timeout is raised once, and for the group whose request ran out.
    EXPECT_EQ(outs, (std::vector<Worker_Group*>{&g}));
    // The speed is shared state, so it goes back to normal for whatever runs next.
    Debugger::speedChange(1);
}

}  // namespace
