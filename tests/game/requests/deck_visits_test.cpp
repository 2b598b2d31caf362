// The visits the deck deals besides newcomers: the offer visitor when the shop's spawner asks, and
// the merchant when his countdown runs out; each refused while its rules say so.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/foundation/cinematic_state.h"
#include "game/foundation/game_settings.h"
#include "game/requests/deck_step_runner.h"
#include "tests/game/requests/deck_fixture.h"

using namespace deck_test;

namespace {

using A = Deck_Data::Deck_Action;

// One row of the table. The fields dealt and rearmed are separate because they can differ: a
// merchant who is already here is refused a second visit, yet his countdown starts again. Only
// merchant rows may expect rearmed, since the offer path has no countdown of his to restart.
struct Visit_Case {
    const char* name;
    bool merchant;  // the merchant's countdown ran out; otherwise the shop's spawner asked
    std::function<void(DeckTest&, Fake_Queries&)> given;
    bool dealt;
    bool rearmed = false;  // the merchant's countdown started again at 1800 s
    // The id of the countdown reported as run out, read for merchant rows only. Any id other than
    // "merchant" must neither deal a visit nor start his countdown.
    std::string uid = "merchant";
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Visit_Case;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Visit_Case& c, std::ostream* os) { *os << c.name; }

class DeckVisitTest : public DeckTest, public testing::WithParamInterface<Visit_Case> {
protected:
    // The cinematic flag is static and outlives the fixture. Two rows raise it, so it is lowered
    // here, or the tests after them would start inside a cinematic.
    void TearDown() override {
        Cinematic_State::isUsing = false;
        DeckTest::TearDown();
    }
};

TEST_P(DeckVisitTest, DealsTheVisitByItsRules) {
    const Visit_Case& c = GetParam();
    // Set before the row's own setup runs, so that merchant_switched_off can still turn it off.
    design->game_Settings->isUseMerchant = true;
    c.given(*this, village);
    std::vector<Deck_Data::Data::Step> visits;
    struct Classes {
        bool instant;
        T first, second;
    };
    // Runs parallel to visits: the handler pushes to both, so entry 0 of each belongs to the same
    // dealt step.
    std::vector<Classes> classes;
    // Both events must have the same type for this to bind to the event itself. Only the event
    // that fits the row is listened to, so a dealt visit that went out on the other one would
    // leave visits empty and fail the row.
    auto& event = c.merchant ? Deck_Step_Runner::onMerchant : Deck_Step_Runner::onIAPWorker;
    event.Add([&](const Deck_Data::Data::Step& s, bool instant, T a, T b) {
        visits.push_back(s);
        classes.push_back({instant, a, b});
    });
    if (c.merchant) {
        // The timer's report is built by hand and passed straight to the handler, so no real
        // countdown has to run.
        Base_Timer_Inventory::Data ran;
        ran.uid = c.uid;
        ran.isTimeOut = true;
        deck->Merchant_Inventory_onTimeOut(ran);
    } else {
        deck->DealOfferVisitor();
    }
    // Looked up under the fixed id and not c.uid, so the row with another countdown also proves
    // that the merchant's own was not started. The result is null while no such record exists.
    const Base_Timer_Inventory::Data* countdown = WorldData().merchant_Inventory.GetData("merchant");
    EXPECT_EQ(countdown != nullptr, c.rearmed);
    if (countdown) {
        EXPECT_EQ(countdown->timeLeft, Deck_Step_Runner::kMerchantRearmSeconds);
    }
    // A refused row has to stop here, because visits[0] below needs an entry.
    if (!c.dealt) {
        EXPECT_TRUE(visits.empty());
        return;
    }
    ASSERT_EQ(visits.size(), 1u);
    const Deck_Data::Data::Step& s = visits[0];
    EXPECT_EQ(s.step, Deck_Data::Data::Step::kVisitStep);
    EXPECT_EQ(s.deck_Action, c.merchant ? A::Merchant : A::NewWorkerIAP);
    EXPECT_EQ(s.worker_Group_Type, T::Merchant);
    EXPECT_EQ(s.actionCode, c.merchant ? "" : "IAP_001");
    EXPECT_EQ(s.resourcesMaxFor1Workers, 1);
    EXPECT_EQ(s.resourcesMaxFor5Workers, 1);
    EXPECT_FALSE(classes[0].instant);
    // The step itself names the Merchant group; the two classes sent beside it are both Hunter for
    // either kind of visit.
    EXPECT_EQ(classes[0].first, T::Hunter);
    EXPECT_EQ(classes[0].second, T::Hunter);
}

// The shop keeps an offer record; with "IAP_001" bought the pack no longer holds the merchant back.
auto kPackBought = [](DeckTest& t, Fake_Queries&) { t.TheSave().iap_Inventory.MarkAsBought("IAP_001"); };
auto kPackRunning = [](DeckTest& t, Fake_Queries&) {
    t.TheSave().iap_Inventory.AddTimeOut("IAP_001", 100, game::Timeout_Renewal::RenewWhenTimedOut);
};
// The record starts with 1 and 1 passes, so it has just run out when the visit is asked for. That
// state refuses the offer visitor and lets the merchant come.
auto kPackRanOut = [](DeckTest& t, Fake_Queries&) {
    t.TheSave().iap_Inventory.AddTimeOut("IAP_001", 1, game::Timeout_Renewal::RenewWhenTimedOut);
    t.TheSave().iap_Inventory.OnTimePass(1);
};

// The same offer record steers the two visitors in opposite ways: with no record or a running one
// the offer visitor comes and the merchant is refused, with a bought or run-out one it is the
// reverse. The row names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Visits, DeckVisitTest,
    testing::Values(
        Visit_Case{"offer_first_time", false, [](DeckTest&, Fake_Queries&) {}, true},
        Visit_Case{"offer_still_running", false, kPackRunning, true},
        Visit_Case{"offer_taken", false, kPackBought, false},
        Visit_Case{"offer_ran_out", false, kPackRanOut, false},
        Visit_Case{"offer_visitor_already_here", false, [](DeckTest&, Fake_Queries& q) { q.iapVisitors = 1; }, false},
        Visit_Case{"offer_during_a_cinematic", false, [](DeckTest&, Fake_Queries&) { Cinematic_State::isUsing = true; },
                   false},
        Visit_Case{"merchant", true, kPackBought, true, true},
        Visit_Case{"merchant_after_the_pack_ran_out", true, kPackRanOut, true, true},
        Visit_Case{"merchant_already_here", true,
                   [](DeckTest& t, Fake_Queries& q) {
                       // The pack is bought first because with no offer record the merchant would
                       // be refused anyway, and the row would not show that his presence is the
                       // cause.
                       kPackBought(t, q);
                       q.merchants = 1;
                   },
                   false, true},
        Visit_Case{"merchant_while_the_pack_is_on_sale", true, kPackRunning, false},
        Visit_Case{"merchant_without_any_offer_record", true, [](DeckTest&, Fake_Queries&) {}, false},
        Visit_Case{"merchant_switched_off", true,
                   [](DeckTest& t, Fake_Queries& q) {
                       kPackBought(t, q);
                       t.Switches().isUseMerchant = false;
                   },
                   false},
        Visit_Case{"merchant_other_countdown", true, kPackBought, false, false, "merchant_time_out"},
        Visit_Case{"merchant_during_a_cinematic", true,
                   [](DeckTest& t, Fake_Queries& q) {
                       kPackBought(t, q);
                       Cinematic_State::isUsing = true;
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
