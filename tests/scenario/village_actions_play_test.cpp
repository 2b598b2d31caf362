// The paid choices besides a group's request, each a quote and an execute, in the real play
// scene: quoting changes nothing in the save; an execute pays exactly the quoted cost and gives
// what the quote says; a choice storage (or the save's portal tokens) cannot cover is refused and
// costs nothing. And a
// merchant's deal is the same execute whether a finger taps it or the headless player does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "game/debug/autoplay_player.h"
#include "game/exploration/portal.h"
#include "game/exploration/portal_entrance.h"
#include "game/exploration/world_unlock.h"
#include "game/foundation/game_database.h"
#include "game/foundation/iap_inventory.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/worker.h"
#include "game/visitors/merchant_deal.h"
#include "game/visitors/merchant_panel.h"
#include "game/visitors/shop_purchase.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wiseman_controller.h"
#include "game/visitors/wiseman_gift.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "scenario/play_run.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"
#include "support/visitor_bubble.h"

namespace {

using game::Currency_Type;
using game::King;
using game::Offer_Quote;
using game::Village;
using game::Worker_Group_Type;
using testing_support::Play_Run;

// Snapshots the whole save as flat records by writing it to JSON first, so two moments can be
// compared with Differences. It sees only what the save writes out; the number of workers in the
// scene is checked apart, through Workers.
testing_support::SaveRecords Records(Play_Run& run) {
    return testing_support::Flatten(eng::json::Write(run.save()));
}
// A reference to the live storage of the current world, not a copy: what a test takes out or puts
// in here is what the next quote and execute find.
game::Inventory& Storage(Play_Run& run) {
    return run.save().GetWorldData()->inventory;
}
// Counted by the king in the scene rather than read from the save, so a hire has to show up in
// play and not just as a record.
int Workers(Play_Run& run) {
    return King::Of(run.world())->GetCurrentWorkersCount();
}

// One paid choice: what makes it stand in a fresh village, its quote and its execute, and
// whether it was given (for what the storage does not show).
struct Action {
    const char* name;
    // May hold a fatal assertion. That ends only the lambda itself, so the caller has to wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop the test.
    std::function<void(Play_Run&)> setUp;
    std::function<Offer_Quote(Play_Run&)> quote;
    // Takes the quote as an argument, so a test can hand it an outdated or refused one on purpose.
    std::function<bool(Play_Run&, const Offer_Quote&)> execute;
    // The default suits an action whose whole effect shows in storage amounts or the worker count,
    // as with the two merchant deals. The others leave a trace elsewhere and look it up
    // themselves.
    std::function<bool(Play_Run&)> isGiven = [](Play_Run& run) { return true; };
};

// Takes the first portal of the scene, so the scene must hold at least one.
game::Portal& ThePortal(Play_Run& run) {
    return *run.driver.world().FindAll<game::Portal>().front();
}

// The first board with a positive costOrReward that hires neither a miner nor an explorer. The
// pointer leads into the design data of this run's session, so it is looked up anew for each run
// and not kept from one to the next.
const game::IAP_Hiring_Board_Data* GemHiringBoard(Play_Run& run) {
    for (const game::IAP_Hiring_Board_Data& board :
         run.session->design->game_Database->iap_Hiring_Board_Datas)
        if (board.costOrReward > 0 && board._class != Worker_Group_Type::Miner &&
            board._class != Worker_Group_Type::Explorer)
            return &board;
    // No board fits. The shop action's setUp asserts against this, since its execute and isGiven
    // use the result without asking again.
    return nullptr;
}

const std::vector<Action>& Actions() {
    // Built once and shared. The lambdas capture nothing and get the run as a parameter, so one
    // table serves a new Play_Run for each action.
    static const std::vector<Action> actions = {
        {.name = "merchant's worker for gems",
         .setUp = [](Play_Run& run) {},
         .quote = [](Play_Run& run) { return game::QuoteMerchantDeal(1, Village::Of(run.world())); },
         .execute =
             [](Play_Run& run, const Offer_Quote& q) {
                 // The slot here must be the one the quote was made for: 1 in this action, 0 in
                 // the video deal below.
                 return game::ExecuteMerchantDeal(1, q, Village::Of(run.world()),
                                                  King::Of(run.world())->transform().position());
             }},
        {.name = "merchant's gems for a video",
         .setUp = [](Play_Run& run) {},
         .quote = [](Play_Run& run) { return game::QuoteMerchantDeal(0, Village::Of(run.world())); },
         .execute =
             [](Play_Run& run, const Offer_Quote& q) {
                 return game::ExecuteMerchantDeal(0, q, Village::Of(run.world()), {});
             }},
        {.name = "wise man's gift",
         .setUp =
             [](Play_Run& run) {
                 // The wise man is made to come instead of waited for. What his arrival writes to
                 // the save happens before the test's first snapshot, so it is not taken for a
                 // change made by the quote.
                 game::Wiseman_Controller::Of(run.world())->ForceSpawnWiseman();
                 run.driver.Frames(2);
             },
         .quote = [](Play_Run& run) { return game::QuoteWisemanGift(Village::Of(run.world())); },
         .execute = [](Play_Run& run,
                       const Offer_Quote& q) { return game::ExecuteWisemanGift(q, Village::Of(run.world())); },
         .isGiven =
             [](Play_Run& run) {
                 // The gift ends his visit, so it counts as given once the record of his stay is
                 // no longer listed.
                 return !run.save().GetWorldData()->wiseman_Inventory.GetData(
                     game::Wiseman_Controller::kStay);
             }},
        {.name = "shop's hiring board",
         .setUp = [](Play_Run& run) { ASSERT_NE(GemHiringBoard(run), nullptr); },
         .quote =
             [](Play_Run& run) {
                 return game::QuoteShopPurchase({.hiringBoard = GemHiringBoard(run)}, Village::Of(run.world()));
             },
         .execute =
             [](Play_Run& run, const Offer_Quote& q) {
                 return game::ExecuteShopPurchase({.hiringBoard = GemHiringBoard(run)}, q,
                                                  Village::Of(run.world()));
             },
         .isGiven =
             [](Play_Run& run) {
                 // A record under the board's uid is enough; the count in it is not looked at.
                 return run.save().GetWorldData()->iap_Buy_Count_Per_Map_Inventory.GetData(
                     GemHiringBoard(run)->uid);
             }},
        {.name = "portal entrance",
         .setUp =
             [](Play_Run& run) {
                 // An entrance needs an explorer to send and a portal out of the fog. The explorer
                 // is granted here, before the test counts workers, so he is not mistaken for one
                 // hired by the action.
                 game::King_Explorer_Worker_Holder::OfKing(run.world())->GrantBoughtExplorer();
                 ThePortal(run).fog_Of_War_Object_SetActive->SetRendererActive(true, false);
                 run.driver.Frames(2);
             },
         .quote = [](Play_Run& run) { return game::QuotePortalEntrance(ThePortal(run), Village::Of(run.world())); },
         .execute =
             [](Play_Run& run, const Offer_Quote& q) {
                 return game::ExecutePortalEntrance(q, ThePortal(run), Village::Of(run.world()));
             },
         .isGiven = [](Play_Run& run) { return ThePortal(run).IsWorking(); }},
    };
    return actions;
}

int Amount(Play_Run& run, Currency_Type c) {
    return Storage(run).GetStorageAmount(c);
}

// The folder is a member, so every test gets its own, and it outlives the runs, which are locals
// of the test body.
class VillageActionsPlayTest : public ::testing::Test {
  protected:
    testing_support::TempDataFolder folder;
};

TEST_F(VillageActionsPlayTest, AQuoteChangesNothingAndTheExecutePaysWhatItSaidAndGivesWhatItSaid) {
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.name);
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        ASSERT_NO_FATAL_FAILURE(action.setUp(run));
        // Taken after setUp, so that any difference found below comes from the quote alone.
        const testing_support::SaveRecords before = Records(run);
        const Offer_Quote quote = action.quote(run);
        EXPECT_TRUE(testing_support::Differences(before, Records(run)).empty())
            << "the quote changed the save";
        ASSERT_TRUE(quote.isOpen);

        // Storage short of the cost: refused, nothing paid, nothing given.
        if (!quote.IsFree()) {
            // Takes out everything there is of that currency, which leaves any cost above zero
            // uncovered whatever the village started with.
            Storage(run).UseResourcesFromStorage(Amount(run, quote.currency), quote.currency);
            const Offer_Quote shortQuote = action.quote(run);
            EXPECT_FALSE(shortQuote.CanExecute());
            EXPECT_FALSE(shortQuote.refusal.empty());
            const testing_support::SaveRecords unpaid = Records(run);
            // Both quotes must fail: the one that already says no, and the earlier one. An execute
            // therefore has to look at storage at the moment it pays and not rely on what the
            // quote found.
            EXPECT_FALSE(action.execute(run, shortQuote));
            EXPECT_FALSE(action.execute(run, quote)) << "a quote made while storage held it is refused now";
            // Compared with an empty list instead of asking empty(), so a failure prints the
            // records that differ.
            EXPECT_EQ(testing_support::Differences(unpaid, Records(run)), std::vector<std::string>{});
            // Seven more than the cost, so the right payment leaves a remainder: a cost of 35
            // starts from 42 and must end at 7. An execute that simply emptied storage would be
            // caught.
            Storage(run).StoreResourcesInStorage(quote.cost + 7, quote.currency);
        }

        // Quoted again because storage has changed since. Cost and gifts must match the first
        // quote: being short of the currency affects whether it can be executed, not what is
        // offered.
        const Offer_Quote paid = action.quote(run);
        ASSERT_TRUE(paid.CanExecute()) << paid.refusal;
        EXPECT_EQ(paid.cost, quote.cost);
        EXPECT_EQ(paid.gives, quote.gives);
        const int costBefore = paid.IsFree() ? 0 : Amount(run, paid.currency);
        std::vector<int> giftsBefore;
        // Runs parallel to paid.gives by index. A gift without a currency still pushes a 0, or the
        // amounts after it would be compared with the wrong gift.
        for (const Offer_Quote::Gift& g : paid.gives)
            giftsBefore.push_back(g.currency == Currency_Type::None ? 0 : Amount(run, g.currency));
        const int workers = Workers(run);
        ASSERT_TRUE(action.execute(run, paid));
        if (!paid.IsFree()) {
            EXPECT_EQ(Amount(run, paid.currency), costBefore - paid.cost) << "paid what it said";
        }
        int hired = 0;
        // Each currency gift is checked on its own against the amount before. That works while no
        // two gifts share a currency and none comes in the currency paid; a table entry that
        // breaks this needs the sums added up first.
        for (std::size_t i = 0; i < paid.gives.size(); ++i) {
            const Offer_Quote::Gift& g = paid.gives[i];
            if (g.currency != Currency_Type::None) {
                EXPECT_EQ(Amount(run, g.currency), giftsBefore[i] + g.amount);
            }
            // Worker gifts are summed over all entries and checked once, as the king's count does
            // not tell them apart by type.
            if (g.worker != Worker_Group_Type::Null) hired += g.amount;
        }
        EXPECT_EQ(Workers(run), workers + hired) << "hired what it said";
        EXPECT_TRUE(action.isGiven(run));
        // Taken, it stands no more: a second execute of the same quote gives nothing.
        const testing_support::SaveRecords taken = Records(run);
        const int takenWorkers = Workers(run);
        // A refusal must leave both the save and the scene's workers as they were after the first
        // execute.
        if (!action.execute(run, paid)) {
            EXPECT_EQ(testing_support::Differences(taken, Records(run)), std::vector<std::string>{});
            EXPECT_EQ(Workers(run), takenWorkers);
        }
    }
}

// The travel panel's unlock is paid in portal tokens, which the save keeps outside storage.
TEST_F(VillageActionsPlayTest, AWorldIsOpenedForItsTokenAndNotWithoutIt) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    constexpr int kWorld = 1;
    const testing_support::SaveRecords before = Records(run);
    // A new save holds no portal token, so this quote is made without one and has to name that as
    // its refusal.
    const Offer_Quote none = game::QuoteWorldUnlock(kWorld, Village::Of(run.world()));
    EXPECT_EQ(testing_support::Differences(before, Records(run)), std::vector<std::string>{});
    EXPECT_FALSE(none.CanExecute());
    EXPECT_EQ(none.refusal, game::kNeedToken);
    EXPECT_FALSE(game::ExecuteWorldUnlock(kWorld, none, Village::Of(run.world())));
    EXPECT_EQ(testing_support::Differences(before, Records(run)), std::vector<std::string>{});

    // Set directly on the save: tokens are a plain field there, and the storage calls do not reach
    // them.
    run.save().portalToken = 1;
    const Offer_Quote quote = game::QuoteWorldUnlock(kWorld, Village::Of(run.world()));
    ASSERT_TRUE(quote.CanExecute());
    ASSERT_TRUE(game::ExecuteWorldUnlock(kWorld, quote, Village::Of(run.world())));
    EXPECT_EQ(run.save().portalToken, 1 - quote.cost);
    ASSERT_NE(run.save().portal_Inventory.GetData(kWorld), nullptr);
    EXPECT_TRUE(run.save().portal_Inventory.GetData(kWorld)->isUnlocked);
    // The quote still says it can be executed, as it was made while the token was there. The
    // refusal has to come from the execute, and the count must stay at 0 instead of falling to -1.
    EXPECT_FALSE(game::ExecuteWorldUnlock(kWorld, quote, Village::Of(run.world()))) << "the token is spent";
    EXPECT_EQ(run.save().portalToken, 0);
}

// The deal the headless player wants: the builder a village without one needs.
void OfferBuilder(Play_Run& run) {
    game::Merchant_Daily_Save& daily = run.save().merchant_Daily_Save;
    // Slot 1 is overwritten below, so the day's list must have at least two entries.
    ASSERT_GE(daily.items.size(), 2u);
    for (const game::Merchant_Request::Data& row : run.session->design->game_Database->merchant_Request.datas)
        if (row.workerType == "builder") daily.items[1] = row;
    // Fails when the design data has no builder row and the loop replaced nothing.
    ASSERT_EQ(daily.items[1].workerType, "builder");
    // The offer has to agree with the item in the same slot, so its cost is taken from that row.
    // Fields not named here go back to their defaults, which clears whatever the slot held before.
    daily.datas[1] = {.costType = "gem", .cost = daily.items[1].initialCost, .name = "builder", .amount = 1};
}

TEST_F(VillageActionsPlayTest, AMerchantsDealIsOneExecuteWhetherAFingerTapsItOrTheHeadlessPlayerDoes) {
    // What both ways of taking the deal must agree on. The defaulted comparison covers every
    // field, so one added here is compared as well.
    struct Outcome {
        int slot = -1, cost = 0, paid = 0, hired = 0;
        bool isBought = false;
        bool operator==(const Outcome&) const = default;
    };
    std::vector<Outcome> outcomes;
    // The tap goes first, so outcomes[0] is the finger's and outcomes[1] the headless player's.
    for (const bool byPlayer : {false, true}) {
        SCOPED_TRACE(byPlayer ? "the headless player" : "a tap");
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        ASSERT_NO_FATAL_FAILURE(OfferBuilder(run));
        // With a builder already there, the headless player would have no need of this deal.
        ASSERT_EQ(run.save().GetWorldData()->save_Workers.GetWorkerCountByType(Worker_Group_Type::Builder),
                  0);
        // Enough for the deal's 35 gems with some left over.
        Storage(run).StoreResourcesInStorage(100, Currency_Type::Gem);
        run.save().iap_Inventory.MarkAsBought(game::kStarterPackOffer);
        // Two seconds on his countdown bring the merchant soon; WaitForBubble then runs the game
        // until his bubble shows.
        run.save().GetWorldData()->merchant_Inventory.AddTimeOut(
            game::Wandering_Worker_Bubble::kMerchantCountdown, 2, game::Timeout_Renewal::Renew);
        game::Wandering_Worker_Bubble* bubble =
            testing_support::WaitForBubble(run.driver, Worker_Group_Type::Merchant);
        ASSERT_NE(bubble, nullptr) << "the merchant came";
        // The panel is opened by a tap in both passes; only the way the deal itself is taken
        // differs.
        ASSERT_TRUE(run.driver.TapObject(*bubble->objMerchantTapListener));
        run.driver.Frames(2);
        game::Merchant_Panel& panel = *game::Merchant_Panel::Of(run.world());
        ASSERT_TRUE(panel.IsShow());

        std::vector<game::Merchant_Deal_Tap> deals;
        // The event is static and outlives this pass, while the lambda refers to the local deals.
        // It is removed at the end of the pass, so the next one does not write to a vector that is
        // gone.
        const eng::EventToken heard = game::Merchant_Item::onEnough.Add(
            [&](const game::Merchant_Deal_Tap& tap) { deals.push_back(tap); });
        const int gems = Amount(run, Currency_Type::Gem);
        const int workers = Workers(run);
        if (byPlayer) {
            auto& player =
                run.driver.world().CreateEntity("Autoplay_Player").AddComponent<game::Autoplay_Player>(3);
            ASSERT_TRUE(player.Look());
        } else {
            // Index 1 is the slot OfferBuilder filled.
            ASSERT_TRUE(run.driver.TapUI(panel.merchant_Items[1]->btn->entity()));
        }
        run.driver.Frames(2);
        ASSERT_EQ(deals.size(), 1u) << "one deal reached the panel";
        // Slot and cost come from the deal as announced, paid and hired from storage and the scene
        // before and after. A charge that strayed from the quote would show as cost and paid
        // differing.
        outcomes.push_back({.slot = deals[0].slot,
                            .cost = deals[0].quote.cost,
                            .paid = gems - Amount(run, Currency_Type::Gem),
                            .hired = Workers(run) - workers,
                            .isBought = run.save().merchant_Daily_Save.datas[1].isBought});
        game::Merchant_Item::onEnough.Remove(heard);
    }
    ASSERT_EQ(outcomes.size(), 2u);
    // Checked against fixed values first; if the two were only compared with each other, both
    // could be wrong in the same way.
    EXPECT_EQ(outcomes[0], (Outcome{.slot = 1, .cost = 35, .paid = 35, .hired = 1, .isBought = true}));
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

}  // namespace
