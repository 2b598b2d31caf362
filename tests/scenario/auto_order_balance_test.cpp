// Ten game minutes of automatic ordering on world 1, from a seeded random, in a village of hired
// workers of several classes (a new game has none until the newcomers walk in): the first request
// comes soon after world-ready, requests of several kinds are accepted and their work is done,
// storage grows, and no group is left deciding in the panel. The figures are printed for the
// balance doc. Newcomers hired once a house makes room are counted apart from the groups' requests.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/king.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Request_Panel;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 1515;
constexpr double kRunSeconds = 600;
// Six workers: as many as a village without a house holds.
const std::vector<Worker_Group_Type> kHired{Worker_Group_Type::Woodcutter, Worker_Group_Type::Woodcutter,
                                            Worker_Group_Type::Harvester,  Worker_Group_Type::Miner,
                                            Worker_Group_Type::Farmer,     Worker_Group_Type::Builder};
struct Purse_Line {
    Currency_Type currency;
    const char* name;
};
const std::vector<Purse_Line> kPurse{{Currency_Type::Wood, "wood"},
                                     {Currency_Type::Stone, "stone"},
                                     {Currency_Type::Food, "food"},
                                     {Currency_Type::Marble, "marble"},
                                     {Currency_Type::Gem, "gem"}};

class AutoOrderBalanceTest : public ::testing::Test {
  protected:
    // After the run is made: building the game resets every static event.
    void Listen(Play_Run& run) {
        game::Deck_Step_Runner::onAction.Add([this, &run](const game::Request&) {
            if (firstDealAt < 0) firstDealAt = run.driver.world().time().time;
        });
        Request_Panel::onRequestPanelAccept.Add(
            [this, &run](const std::string&, const std::string& kind, int, int) {
                if (firstAcceptAt < 0) firstAcceptAt = run.driver.world().time().time;
                // The request being decided, as its bubble reads it.
                Request_Panel* panel = Request_Panel::Of(run.world());
                game::Worker_Group_Hover* bubble = panel ? panel->worker_Group_Hover.get() : nullptr;
                if (!bubble && kind == "hire") {  // a newcomer hired once a house made room: no group's request
                    ++hires;
                    return;
                }
                decidedKind = bubble ? bubble->GetParam2() : "?";
                ++accepted[decidedKind];
                if (kind != decidedKind) ++acceptsUnderAnotherKind;
                int charged = 0;
                for (const auto& line : panel->quote.costs) charged += line.quantity;
                if (bubble && charged != bubble->GetCost()) ++pricesApart;
            });
        Request_Panel::onRequestPanelDecline.Add([this, &run](const std::string&, const std::string&, int, int) {
            Request_Panel* panel = Request_Panel::Of(run.world());
            game::Worker_Group_Hover* bubble = panel ? panel->worker_Group_Hover.get() : nullptr;
            ++declined[bubble ? bubble->GetParam2() : "?"];
        });
        // The accept is raised inside the same decision, just before the order.
        Request_Panel::onOrderOnResources.Add([this, &run](const game::Order& o) {
            for (const auto& t : o.object_Resources)
                if (t) orderedKind[t.get()] = decidedKind;
            orderedAt[o.Group()] = run.driver.world().time().time;
        });
        Request_Panel::onOrderOnBeasts.Add(
            [this, &run](const game::Order& o) { orderedAt[o.Group()] = run.driver.world().time().time; });
        game::Object_Resources::onDead.Add([this](game::Object_Resources* n) {
            ++nodesDead;
            const auto found = orderedKind.find(n);
            if (found != orderedKind.end()) ++delivered[found->second];
        });
    }
    std::string Figures() const {
        std::string s;
        auto add = [&s](const char* title, const std::map<std::string, int>& m) {
            s += title;
            for (const auto& [kind, n] : m) s += " " + kind + "=" + std::to_string(n);
            s += "\n";
        };
        add("accepted:", accepted);
        add("delivered (ordered nodes dead):", delivered);
        add("declined:", declined);
        s += "newcomers hired: " + std::to_string(hires) + "\n";
        return s;
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    double firstDealAt = -1, firstAcceptAt = -1;
    std::map<std::string, int> accepted, declined, delivered;
    std::map<const game::Object_Resources*, std::string> orderedKind;
    std::string decidedKind;
    int acceptsUnderAnotherKind = 0, pricesApart = 0, hires = 0;
    std::map<const game::Worker_Group*, double> orderedAt;
    int nodesDead = 0;
};

TEST_F(AutoOrderBalanceTest, TenMinutesOfAutomaticOrderingDeliverRequestsOfSeveralKinds) {
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    Listen(run);
    run.settings().isAutomaticOrder = true;
    ASSERT_TRUE(run.UntilReady());
    const double readyAt = run.driver.world().time().time;
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    for (Worker_Group_Type type : kHired)
        ASSERT_NE(king->AddWorker(type, king->transform().position(), nullptr, {.isIAPBought = true}),
                  nullptr);
    game::Save_Data& world = *run.save().GetWorldData();
    std::vector<int> before;
    for (const Purse_Line& p : kPurse) before.push_back(world.inventory.GetStorageAmount(p.currency));
    const int zonesBefore = world.lastEnabledZone;
    const int orderBefore = run.save().requestOrder;

    run.driver.Seconds(kRunSeconds);

    std::string figures = Figures();
    figures += "requestOrder: " + std::to_string(run.save().requestOrder - orderBefore) + "\n";
    figures += "storage gained:";
    for (std::size_t i = 0; i < kPurse.size(); ++i)
        figures += std::string(" ") + kPurse[i].name + "=" +
                   std::to_string(world.inventory.GetStorageAmount(kPurse[i].currency) - before[i]);
    figures += "\nzones opened: " + std::to_string(world.lastEnabledZone - zonesBefore) + " (last enabled " +
               std::to_string(world.lastEnabledZone) + ")\nnodes dead: " + std::to_string(nodesDead) +
               "\nfirst deal after world-ready: " + std::to_string(firstDealAt - readyAt) +
               " s, first accept: " + std::to_string(firstAcceptAt - readyAt) + " s\n" +
               "accepts under another kind: " + std::to_string(acceptsUnderAnotherKind) +
               ", prices apart from the bubble's: " + std::to_string(pricesApart) + "\n";
    // A work still running at the end began within its last two minutes: no group is stuck in one
    // (a stump cleaner that took its pickup once stood for good).
    const double end = run.driver.world().time().time;
    for (const auto& g : game::King::Of(run.world())->m_worker_Groups()) {
        if (!g || g->m_IsJobDone()) continue;
        const auto found = orderedAt.find(g.get());
        const double age = found == orderedAt.end() ? end - readyAt : end - found->second;
        figures += "still working: " + g->entity().name() + " (" + std::string(game::NameOf(g->worker_Group_Type)) +
                   ") for " + std::to_string(age) + " s\n";
        EXPECT_LT(age, 120) << g->entity().name();
    }
    std::printf("%s", figures.c_str());

    ASSERT_GE(firstDealAt, 0) << figures;
    EXPECT_LE(firstDealAt - readyAt, 20) << figures;
    EXPECT_GE(delivered.size(), 3u) << figures;
    for (const auto& [kind, n] : delivered) EXPECT_GT(accepted[kind], 0) << kind;
    int gained = 0;
    for (std::size_t i = 0; i < kPurse.size(); ++i)
        gained += world.inventory.GetStorageAmount(kPurse[i].currency) - before[i];
    EXPECT_GT(gained, 0) << figures;
    for (const auto& g : game::King::Of(run.world())->m_worker_Groups()) {
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->isUsingRequestPanel) << g->entity().name();
    }
    EXPECT_FALSE(game::King::IsAnyWorkerGroupUsingRequestPanel(run.driver.world()));
    // The panel charges what the bubble prices. (The accept's analytics kind is still the previous
    // request's on an automatic tap: counted above, not asserted until the panel reads it at the tap.)
    EXPECT_EQ(pricesApart, 0) << figures;
    EXPECT_EQ(acceptsUnderAnotherKind, 0) << figures;
}

}  // namespace
