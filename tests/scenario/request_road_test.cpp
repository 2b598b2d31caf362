// One request's road in the real play scene on world 1, with automatic ordering on: a hired group
// comes home, the deck deals it a request, its bubble takes the deal, the automatic order taps
// it, the panel quotes it and accepts, and the King hands the work to the group. For each kind of
// request every field is checked at each hop: the bubble's tap carries the deal as dealt, the
// order event carries the quote's targets with the flags, tier and farm tier of the request, and
// the group takes exactly that work. A newcomer's offer goes the same way into a hire.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/work.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/beasts/beast.h"
#include "game/units/king.h"
#include "game/units/stamina.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_group.h"
#include "game/world/resource_priority.h"
#include "scenario/map_work.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Object_Resources;
using game::Worker_Group_Type;
using T = Worker_Group_Type;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 3232;
constexpr double kRoadSeconds = 90;  // the hired worker walks home, waits, is dealt and ordered

// The order event a request ends in.
enum class Order_Event { Resources, Beasts, Healing, Birth };

// What the bubble's tap handed the panel.
struct Tap {
    game::Deck_Data::Data::Step step;
    int tier, farmTier, beastLv;
    bool isGaveABirth, isTreasureHole, isCleanUpStump, isHealing, isMarble;
    std::string hint;
};

// What an order event carried.
struct Seen_Order {
    Order_Event event;
    game::Worker_Group* group;
    game::Resource_List targets;
    game::Beast_List beasts;
    bool isUpgrading = false, isCleaning = false, isHealing = false, isAutomaticAfterClean = false;
    int upgradeToTier = -1, farmTier = -1;
    game::Resource_List resAfterClean;
};

std::set<const Object_Resources*> Set(const game::Resource_List& list) {
    std::set<const Object_Resources*> out;
    for (const auto& r : list) out.insert(r.get());
    return out;
}

class RequestRoadTest : public ::testing::Test {
  public:
    void SetUp() override { eng::Random::Global().Seed(kSeed); }

    // The game up on world 1 with automatic ordering on, a purse that pays for anything and the
    // deck's chances set so the class deals the kind under test.
    void Start() {
        game::GameSettingData& s = run.settings();
        s.isAutomaticOrder = true;
        s.L5P = s.L4P = s.L3P = s.L2P = s.dinosaurP = 1;  // first-level hunts only
        s.birthP = 1;                                     // no birth unless a case asks for one
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        for (game::Currency_Type c : {game::Currency_Type::Wood, game::Currency_Type::Stone,
                                      game::Currency_Type::Food, game::Currency_Type::Marble})
            World().inventory.StoreResourcesInStorage(5000, c);
        Listen();
    }
    game::Save_Data& World() { return *run.save().GetWorldData(); }

    void Listen() {
        game::Deck_Step_Runner::onAction.Add([this](const game::Request& d) {
            if (IsOurs(d.worker_Group.get()) && !deal) deal = d;
        });
        game::Worker_Group_Hover::onTapToOrder.Add(
            [this](bool, game::Worker_Group* g, game::Worker_Group_Hover*, const game::Request& r) {
                if (IsOurs(g) && !tap)
                    tap = Tap{r.step,         r.tier,           r.farmTier,       r.beastLv,  r.isGaveABirth,
                              r.isTreasureHole, r.isCleanUpStump, r.isHealing, r.isMarble, r.hint};
            });
        auto seen = [this](Order_Event e) {
            return [this, e](const game::Order& o) {
                if (IsOurs(o.Group()) && !order)
                    order = Seen_Order{e,
                                       o.Group(),
                                       o.object_Resources,
                                       o.beasts,
                                       o.isUpgrading,
                                       o.isCleaning,
                                       o.request.isHealing,
                                       o.isAutomaticAfterClean,
                                       o.UpgradeToTier(),
                                       o.FarmTier(),
                                       o.resAfterClean};
            };
        };
        game::Request_Panel::onOrderOnResources.Add(seen(Order_Event::Resources));
        game::Request_Panel::onHealing.Add(seen(Order_Event::Healing));
        game::Request_Panel::onGaveABirth.Add(seen(Order_Event::Birth));
        game::Request_Panel::onOrderOnBeasts.Add(seen(Order_Event::Beasts));
    }
    // The hired group, or a temporary group its workers were split into.
    bool IsOurs(const game::Worker_Group* g) const {
        if (!g || !group) return false;
        if (g == group) return true;
        const auto* w = dynamic_cast<const game::Worker*>(g->m_FirstWorkers());
        return w && w->m_NormalWorkerGroup() == group;
    }

    game::Worker* Hire(T type) {
        game::King* king = game::King::Of(run.world());
        game::Worker* w = king->AddWorker(type, king->transform().position(), nullptr, {.isIAPBought = true});
        if (w && !group) group = dynamic_cast<game::Worker_Group*>(w->m_NormalWorkerGroup());
        return w;
    }
    // Runs until the group's first order, or the road's time is up.
    void UntilOrdered() {
        for (double t = 0; t < kRoadSeconds && !order; t += 0.25) run.driver.Seconds(0.25);
    }

    // A building site of the layout, its land clear, handed to the builders' first worker as the
    // site it is to build next.
    Object_Resources* PendSite() {
        game::Need_More_Land* land = game::Need_More_Land::Of(run.world());
        if (!land || !group) return nullptr;
        for (Object_Resources* n : run.driver.world().FindAll<Object_Resources>()) {
            game::Object_Resources_Clean_Detector* d = Land(*n);
            if (!n->IsBuilderSite() || !n->m_IsAlive() || n->m_IsMarked() || !d || !d->m_IsCleaned())
                continue;
            game::Resource_Priority::isSorted = true;
            land->needMoreLandRequestLists.push_back(
                {eng::Ref<game::Base_Object>(group->m_FirstWorkers()), eng::Ref<game::Site_Node>(n)});
            return n;
        }
        return nullptr;
    }
    static game::Object_Resources_Clean_Detector* Land(Object_Resources& site) {
        return site.entity().GetComponent<game::Object_Resources_Clean_Detector>();
    }
    // The layout's first house, built at once.
    Object_Resources* BuildAHouse() {
        Object_Resources* house = nullptr;
        for (Object_Resources* n : run.driver.world().FindAll<Object_Resources>())
            if (!house && n->m_ObjectResourcesData() && n->m_ObjectResourcesData()->uid == "House") house = n;
        if (!house) return nullptr;
        World().building_Inventory.StoreBuildingCost(house->m_UID(), "wood", 10, 1, 1);
        auto* built = house->entity().GetComponent<game::Building_Built>();
        built->SetupTimer(1, 1);
        built->StartTime(nullptr);
        run.driver.Seconds(1.5);
        return house->m_IsAlive() ? nullptr : house;
    }
    void Unlock(game::Unlock_List::Unlock_Type type) {
        const game::Unlock_List::Data* row = run.session->design->game_Database->unlock_List.GetData(type);
        ASSERT_NE(row, nullptr);
        run.save().unlockedFeatures.push_back(row->unlockFeature);
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Play_Run run;
    game::Worker_Group* group = nullptr;
    std::optional<game::Request> deal;
    std::optional<Tap> tap;
    std::optional<Seen_Order> order;
    Object_Resources* expectedSite = nullptr;  // the site a builder's case works on
};

struct Road_Case {
    const char* name;
    T type;
    // The world the kind needs, made before the hire; and what the hired group needs before it is
    // dealt (a hurt worker, an empty stamina row).
    std::function<void(RequestRoadTest&)> prepare = {};
    std::function<void(RequestRoadTest&, game::Worker&)> afterHire = {};
    Order_Event event = Order_Event::Resources;
    bool isUpgrading = false, isCleaning = false, isAutomaticAfterClean = false;
    int upgradeToTier = -1;
    bool isFarm = false;  // the order's farm tier is the deal's, at least 1
    // Every target of the order is of the kind the request asked for.
    std::function<bool(RequestRoadTest&, const Object_Resources&)> isTarget = {};
};

void PrintTo(const Road_Case& c, std::ostream* os) {
    *os << c.name;
}

bool IsNodeOf(const Object_Resources& r, T type) {
    return r.m_WorkerGroupType() == type;
}
bool IsHouse(const Object_Resources& r) {
    return r.m_ObjectResourcesData() && r.m_ObjectResourcesData()->uid == "House";
}

class RequestRoadKindTest : public RequestRoadTest, public ::testing::WithParamInterface<Road_Case> {};

TEST_P(RequestRoadKindTest, TheOrderAndTheGroupsWorkCarryTheRequestAsDealtAndQuoted) {
    const Road_Case& c = GetParam();
    Start();
    if (c.prepare) c.prepare(*this);
    if (HasFatalFailure()) return;
    game::Worker* worker = Hire(c.type);
    ASSERT_NE(worker, nullptr);
    ASSERT_NE(group, nullptr);
    if (c.afterHire) c.afterHire(*this, *worker);
    if (HasFatalFailure()) return;
    UntilOrdered();

    // The bubble's tap hands the panel the deal as the deck made it.
    ASSERT_TRUE(deal) << "the deck dealt the group";
    ASSERT_TRUE(tap) << "the automatic order tapped the bubble";
    EXPECT_EQ(tap->step.worker_Group_Type, deal->step.worker_Group_Type);
    EXPECT_EQ(tap->step.deck_Action, deal->step.deck_Action);
    EXPECT_EQ(tap->step.isPanelSkip, deal->step.isPanelSkip);
    EXPECT_EQ(tap->tier, deal->tier);
    EXPECT_EQ(tap->farmTier, deal->farmTier);
    EXPECT_EQ(tap->beastLv, deal->beastLv);
    EXPECT_EQ(tap->isGaveABirth, deal->isGaveABirth);
    EXPECT_EQ(tap->isTreasureHole, deal->isTreasureHole);
    EXPECT_EQ(tap->isCleanUpStump, deal->isCleanUpStump);
    EXPECT_EQ(tap->isHealing, deal->isHealing);
    EXPECT_EQ(tap->isMarble, deal->isMarble);
    EXPECT_EQ(tap->hint, deal->hint);

    // The order carries the request's flags and the quote's targets.
    ASSERT_TRUE(order) << "the request was accepted and ordered";
    EXPECT_EQ(order->event, c.event);
    if (c.event != Order_Event::Healing) {
        EXPECT_EQ(order->group, group);
    }
    EXPECT_EQ(order->isUpgrading, c.isUpgrading);
    EXPECT_EQ(order->isCleaning, c.isCleaning);
    EXPECT_EQ(order->isAutomaticAfterClean, c.isAutomaticAfterClean);
    EXPECT_EQ(order->isHealing, c.event == Order_Event::Healing) << "the order carries its request";
    EXPECT_EQ(order->upgradeToTier, c.upgradeToTier);
    if (c.isUpgrading) {
        EXPECT_EQ(order->upgradeToTier, deal->tier);
    }
    if (c.isFarm) {
        EXPECT_GE(order->farmTier, 1);
        EXPECT_EQ(order->farmTier, deal->farmTier);
    } else if (c.event != Order_Event::Healing) {  // a rest is a request of its own
        EXPECT_EQ(order->farmTier, -1);
    }
    if (c.isAutomaticAfterClean) {
        ASSERT_EQ(order->resAfterClean.size(), 1u);
        EXPECT_EQ(order->resAfterClean.front().get(), expectedSite) << "the site is built once it is clear";
    } else {
        EXPECT_TRUE(order->resAfterClean.empty());
    }
    const game::Request_Panel& panel = *game::Request_Panel::Of(run.world());
    if (c.event == Order_Event::Beasts) {
        ASSERT_FALSE(order->beasts.empty());
        EXPECT_TRUE(order->targets.empty());
        for (const auto& b : order->beasts) {
            ASSERT_TRUE(b);
            EXPECT_EQ(b->m_Level(), deal->beastLv);
        }
    } else {
        ASSERT_FALSE(order->targets.empty());
        EXPECT_TRUE(order->beasts.empty());
        EXPECT_EQ(Set(order->targets), Set(panel.quote.holdingResources)) << "the targets the panel quoted";
        for (const auto& r : order->targets) {
            ASSERT_TRUE(r);
            EXPECT_TRUE(c.isTarget(*this, *r)) << r->entity().name();
        }
    }

    // The group takes the work the order named.
    auto* taker = dynamic_cast<game::Worker_Group*>(order->group);
    ASSERT_NE(taker, nullptr);
    const game::Work::WorkData& work = taker->m_Work()->workData;
    switch (c.event) {
        case Order_Event::Resources:
            EXPECT_FALSE(work.isJobDone);
            EXPECT_EQ(work.worker_Group_Type, c.type);
            EXPECT_EQ(taker->orderTerms.isUpgrading, order->isUpgrading);
            EXPECT_EQ(taker->orderTerms.isCleaning, order->isCleaning);
            EXPECT_EQ(taker->orderTerms.upgradeToTier, order->upgradeToTier);
            EXPECT_EQ(taker->orderTerms.farmTier, order->farmTier);
            EXPECT_FALSE(taker->isHealing);
            if (c.isFarm) {
                // A farm's plots are worked as one: the group takes every plot of the farm ordered.
                for (const auto& r : work.object_Resources) {
                    ASSERT_TRUE(r);
                    EXPECT_EQ(r->m_ObjectResourcesGroup(), order->targets.front()->m_ObjectResourcesGroup());
                }
            } else {
                EXPECT_EQ(Set(work.object_Resources), Set(order->targets));
            }
            EXPECT_EQ(Set(taker->complicateWorkData.resAfterClean), Set(order->resAfterClean));
            break;
        case Order_Event::Beasts:
            EXPECT_FALSE(work.isJobDone);
            EXPECT_EQ(work.beast, order->beasts);
            EXPECT_FALSE(taker->orderTerms.isUpgrading || taker->orderTerms.isCleaning || taker->isHealing);
            EXPECT_EQ(taker->orderTerms.upgradeToTier, -1);
            EXPECT_EQ(taker->orderTerms.farmTier, -1);
            break;
        case Order_Event::Healing:
        case Order_Event::Birth: {
            // The houses take the group's workers: every worker of it is on its way to one.
            int housed = 0;
            for (const auto& g : game::King_Groups::Of(run.driver.world()).temporary_Groups)
                if (IsOurs(g.get())) {
                    auto* tg = dynamic_cast<game::Worker_Group*>(g.get());
                    ASSERT_NE(tg, nullptr);
                    for (const auto& r : tg->m_Work()->workData.object_Resources)
                        EXPECT_TRUE(r && IsHouse(*r));
                    ++housed;
                }
            if (IsOurs(taker) && taker == group && c.event == Order_Event::Birth) {
                EXPECT_FALSE(work.isJobDone);
                for (const auto& r : work.object_Resources) EXPECT_TRUE(r && IsHouse(*r));
            } else {
                EXPECT_GE(housed, 1);
            }
            break;
        }
    }
}

bool IsTheSite(RequestRoadTest& t, const Object_Resources& r) {
    return &r == t.expectedSite;
}
bool IsAHouse(RequestRoadTest&, const Object_Resources& r) {
    return IsHouse(r);
}

const Road_Case kCases[] = {
    {.name = "cut",
     .type = T::Woodcutter,
     .event = Order_Event::Resources,
     .isTarget = [](RequestRoadTest&, const Object_Resources& r) { return IsNodeOf(r, T::Woodcutter); }},
    {.name = "mine",
     .type = T::Miner,
     .event = Order_Event::Resources,
     .isTarget = [](RequestRoadTest&,
                    const Object_Resources& r) { return IsNodeOf(r, T::Miner) && !r.m_IsMarble(); }},
    {.name = "farm",
     .type = T::Farmer,
     .event = Order_Event::Resources,
     .isFarm = true,
     .isTarget = [](RequestRoadTest&,
                    const Object_Resources& r) { return r.m_ObjectResourcesGroup() != nullptr; }},
    {.name = "hunt", .type = T::Hunter, .event = Order_Event::Beasts},
    // A build: a site on clear land pending for the builders, and no upgrade or clearing dealt.
    {.name = "build",
     .type = T::Builder,
     .prepare =
         [](RequestRoadTest& t) {
             t.run.settings().houseUpgradeChance = 0;
             t.run.settings().isBuilderCanCleanStump = false;
         },
     .afterHire =
         [](RequestRoadTest& t, game::Worker&) {
             t.expectedSite = t.PendSite();
             ASSERT_NE(t.expectedSite, nullptr);
         },
     .event = Order_Event::Resources,
     .isTarget = IsTheSite},
    // An upgrade: the build order's first house built at tier 0, the mines open with a miner
    // hired, stone stored, and every deal of the builders an upgrade.
    {.name = "upgrade",
     .type = T::Builder,
     .prepare =
         [](RequestRoadTest& t) {
             game::GameSettingData& s = t.run.settings();
             s.houseUpgradeChance = 2;
             s.newHouseP = -1;
             s.stoneBuild_discoveryPercentage = 0;
             Object_Resources* house = t.BuildAHouse();
             ASSERT_NE(house, nullptr);
             auto* part = house->entity().GetComponent<game::Building_Upgrade>();
             ASSERT_NE(part, nullptr);
             ASSERT_EQ(part->m_Tier(), 0);
             t.Unlock(game::Unlock_List::Unlock_Type::miner);
             game::Save_Data& world = t.World();
             const auto& steps = t.run.session->design->game_Database->m_NewBuildingOrder()->datas;
             std::size_t first = 0;
             while (first < steps.size() && steps[first].isDecoration) ++first;
             ASSERT_LT(first, steps.size());
             auto& order = world.build_Order_Inventory.datas;
             order.resize(std::max(order.size(), steps.size()));
             for (std::size_t i = 0; i <= first; ++i) world.build_Order_Inventory.Built(static_cast<int>(i));
             world.building_Inventory.StoreBuildingCost(house->m_UID(), "wood", 10, 1, steps[first].id);
             world.save_Damaged_Resources.StoreDamagedUpgrade(house->m_UID(), 0);
             t.expectedSite = house;
             ASSERT_NE(t.Hire(T::Miner), nullptr);
             t.group = nullptr;  // the group under test is the builders'
         },
     .event = Order_Event::Resources,
     .isUpgrading = true,
     .upgradeToTier = 0,
     .isTarget = IsTheSite},
    // A builder's clearing: the stump of a felled tree on the pending site's land, and the site
    // built once it is clear.
    {.name = "clean_before_build",
     .type = T::Builder,
     .prepare =
         [](RequestRoadTest& t) {
             game::GameSettingData& s = t.run.settings();
             s.houseUpgradeChance = 0;
             s.isBuilderCanCleanStump = true;
             s.newHouseP = 2;
         },
     .afterHire =
         [](RequestRoadTest& t, game::Worker&) {
             t.expectedSite = t.PendSite();
             ASSERT_NE(t.expectedSite, nullptr);
             testing_support::CutTwoTrees(t.run);
             game::Object_Resources_Clean_Detector* land = RequestRoadTest::Land(*t.expectedSite);
             for (Object_Resources* n : t.run.driver.world().FindAll<Object_Resources>())
                 if (IsNodeOf(*n, T::Woodcutter) && !n->m_IsAlive() && !n->m_IsClean())
                     land->stumps = {eng::Ref<game::Site_Node>(n)};
             land->isCleaned = false;
             ASSERT_FALSE(land->GetAllStumpRemaining().empty());
         },
     .event = Order_Event::Resources,
     .isCleaning = true,
     .isAutomaticAfterClean = true,
     .upgradeToTier = 99,  // the clearing's tier goes with the order as dealt
     .isTarget =
         [](RequestRoadTest& t, const Object_Resources& r) {
             const auto stumps = RequestRoadTest::Land(*t.expectedSite)->GetAllStumpRemaining();
             return std::find(stumps.begin(), stumps.end(), &r) != stumps.end();
         }},
    // A harvester's clearing: the stumps of felled trees.
    {.name = "clean",
     .type = T::Harvester,
     .prepare =
         [](RequestRoadTest& t) {
             t.run.settings().stumpP = -1;
             testing_support::CutTwoTrees(t.run);
         },
     .event = Order_Event::Resources,
     .isCleaning = true,
     .isTarget = [](RequestRoadTest&,
                    const Object_Resources& r) { return !r.m_IsAlive() && !r.m_IsClean(); }},
    // A heal: the hired worker hurt, a house built.
    {.name = "heal",
     .type = T::Woodcutter,
     .prepare = [](RequestRoadTest& t) { ASSERT_NE(t.BuildAHouse(), nullptr); },
     .afterHire =
         [](RequestRoadTest&, game::Worker& w) {
             w.m_WorkerHurt()->TakeDamage(nullptr, 9999);
             ASSERT_TRUE(w.m_SaveData().isHurt);
         },
     .event = Order_Event::Healing,
     .isTarget = IsAHouse},
    // A rest: a cutting request to a group out of stamina turns into its rest at the house.
    {.name = "rest",
     .type = T::Woodcutter,
     .prepare =
         [](RequestRoadTest& t) {
             t.Unlock(game::Unlock_List::Unlock_Type::stamina);
             t.World().freeStaminaRequest = 0;
             ASSERT_NE(t.BuildAHouse(), nullptr);
         },
     .afterHire =
         [](RequestRoadTest& t, game::Worker&) {
             game::Stamina* stamina = game::Stamina::Of(*t.group);
             ASSERT_NE(stamina, nullptr);
             ASSERT_NE(stamina->m_StaminaInventory(), nullptr);
             stamina->m_StaminaInventory()->stamina = 0;
         },
     .event = Order_Event::Healing,
     .isTarget = IsAHouse},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RequestRoadKindTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A newcomer's offer, tapped by the automatic order: the panel quotes the first world's first
// hire and accepts it, and a worker of the class it chose joins a group of that class.
TEST_F(RequestRoadTest, ANewcomersOfferIsHiredIntoAGroupOfTheChosenClass) {
    Start();
    const int before = World().save_Workers.GetWorkerCount();
    std::optional<T> chosen;
    std::string acceptedType;
    game::Request_Panel::onRequestPanelAccept.Add([&](const std::string& type, const std::string& contents,
                                                      int, int) {
        const game::Request_Panel* p = game::Request_Panel::Of(run.world());
        if (contents != "hire" || chosen || p->selectNewWorkerIndex < 0) return;
        chosen =
            p->allWanderingWorker.at(static_cast<std::size_t>(p->selectNewWorkerIndex))->worker_Group_Type;
        acceptedType = type;
    });
    for (double t = 0; t < kRoadSeconds && !chosen; t += 0.25) run.driver.Seconds(0.25);
    ASSERT_TRUE(chosen) << "the automatic order hired a newcomer";
    run.driver.Frames(2);
    EXPECT_EQ(*chosen, T::Hunter) << "the first world's first hire";
    EXPECT_EQ(acceptedType, std::string(game::NameOf(*chosen)));
    EXPECT_EQ(World().save_Workers.GetWorkerCount(), before + 1);
    int members = 0;
    for (const auto& g : game::King::Of(run.world())->m_worker_Groups()) {
        ASSERT_TRUE(g);
        for (const auto& m : g->workers) {
            const auto* w = dynamic_cast<const game::Worker*>(m.get());
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->worker_Group_Type, g->worker_Group_Type) << "a worker joins a group of its class";
            ++members;
        }
    }
    EXPECT_EQ(members, before + 1);
    const game::Worker_Group* hunters = nullptr;
    for (const auto& g : game::King::Of(run.world())->m_worker_Groups())
        if (g && g->worker_Group_Type == *chosen) hunters = g.get();
    ASSERT_NE(hunters, nullptr);
    EXPECT_EQ(hunters->WorkerCount(), 1);
}

}  // namespace
