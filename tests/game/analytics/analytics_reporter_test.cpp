// The analytics reporter heard through the events the game raises: each event name with its
// parameters in order and "version" last, what it drops before its start and what it holds, and
// the tutorial funnel's milestones recorded once per save.
#include "game/analytics/analytics_reporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "game/analytics/report_settings.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/game_database.h"
#include "game/foundation/one_second_coroutine.h"
#include "game/foundation/save.h"
#include "game/onboarding/cutscene.h"
#include "game/requests/request_panel.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/visitors/passive_income_panel.h"
#include "game/visitors/dailyman_panel.h"
#include "game/visitors/iap_starter_pack_panel.h"
#include "game/visitors/merchant_panel.h"
#include "game/visitors/wiseman_panel.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "support/driver.h"
#include "support/event_lines.h"
#include "support/game_holder.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Analytics_Reporter;
using testing_support::EventLines;
using testing_support::ParameterNames;
using Names = std::vector<std::string>;

// Both Lines overloads read this one file, and it only grows during a test, so the counts and
// indexes in the tests cover everything sent since the fixture was built.
const std::string kFile = game::Report_Settings::kAnalyticsFile;

// Wires one reporter to a save and a database that the tests can change while it runs. The
// constructor stops short of the reporter's start, so each test chooses what happens before
// Start().
class AnalyticsReporterTest : public ::testing::Test {
protected:
    AnalyticsReporterTest() {
        save->datas.emplace_back();
        // The daily announcement raises its event with just a text, so the order 7 and the worker
        // amount 3 expected in its report can come only from this save: this number and the three
        // workers resized below. The other request events pass 7 and 3 themselves.
        save->requestOrder = 7;
        save->datas[0].save_Workers.datas.resize(3);
        // The build order: a house, a farm, a decoration.
        db->new_Building_Order.resize(1);
        // A row with neither flag counts as a house. The rows pair by index with the save's
        // build_Order_Inventory, so both lists are given three entries.
        auto& rows = db->new_Building_Order[0].datas;
        rows.resize(3);
        rows[1].isFarm = true;
        rows[2].isDecoration = true;
        save->datas[0].build_Order_Inventory.datas.resize(3);
        // The holder gets the same shared objects the fixture keeps, which is how a later change
        // such as BuildOrderAt reaches the reporter.
        testing_support::AddHolder(d.world(), save, nullptr, db);
        reporter = &d.world().CreateEntity("reporter").AddComponent<Analytics_Reporter>();
    }
    // Creating the component is not enough: the reporter starts in the first frame, and until then
    // most events are not sent.
    void Start() { d.Frames(1); }
    // What the reporter sent, written as at a save point.
    std::vector<eng::Json> Lines() {
        // The service may still hold events in memory, so the file is read only after a flush.
        // Without it a count taken right after an event could come out short.
        reporter->service().Flush();
        return EventLines(kFile);
    }
    std::vector<eng::Json> Lines(const std::string& event) {
        reporter->service().Flush();
        return EventLines(kFile, event);
    }
    // Step names in the order they were sent. A day's merchant purchases use the same event, so
    // they would show up here as well as the once-per-save milestones.
    Names FunnelNames() {
        Names names;
        for (const eng::Json& l : Lines("tutorialFunnel")) names.push_back(l["parameters"]["stepName"]);
        return names;
    }
    void BuildOrderAt(int index) {
        auto& steps = save->datas[0].build_Order_Inventory;
        // Sets all three flags, so the order can also be moved back. BuildOrderAt(1) gives built,
        // unbuilt, unbuilt and the farm is next; BuildOrderAt(0) clears everything and the house
        // is next again.
        for (int i = 0; i < 3; ++i) steps.datas[static_cast<std::size_t>(i)].isBuilt = i < index;
    }

    // Members are destroyed in reverse order, so the driver with its world goes before the log
    // capture and the folder. Keep the folder first, or it would be gone while the reporter's
    // world still exists.
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    testing_support::Driver d;
    std::shared_ptr<game::Save> save = std::make_shared<game::Save>();
    std::shared_ptr<game::Game_Database> db = std::make_shared<game::Game_Database>();
    Analytics_Reporter* reporter = nullptr;
};

TEST_F(AnalyticsReporterTest, EveryEventCarriesItsParametersInOrderAndTheVersionLast) {
    Start();
    const Names request{"workerType", "requestContents", "requestOrder", "currentWorkerAmount", "version"};
    struct Case {
        const char* source;
        std::function<void()> raise;
        const char* event;
        Names parameters;
    };
    // The order of the rows matters to the check after the loop, which takes the fourth
    // requestView line as the daily announcement. A new requestView case placed above that one
    // would shift the index.
    const Case cases[] = {
        {"group bubble shown", [] { game::Worker_Group_Hover::onRequestBubbleShow.Invoke("Miner", "mineStone", 7, 3); },
         "requestPopup", request},
        {"visitor bubble shown", [] { game::Wandering_Worker_Bubble::onRequestBubbleShow.Invoke("Miner", "hire", 7, 3); },
         "requestPopup", request},
        {"treasure hole", [] { game::Treasure_Hole::onRequestBubbleShow.Invoke("Explorer", "explore", 7, 3); },
         "requestPopup", request},
        {"rewarded request offered",
         [] { game::Worker_Group_Ads::onRewardedRequestPop.Invoke("Miner", "rewardedRequest", 7, 3); }, "requestPopup",
         request},
        {"group bubble tapped", [] { game::Worker_Group_Hover::onRequestBubbleTap.Invoke("Miner", "mineStone", 7, 3); },
         "requestView", request},
        {"visitor bubble tapped", [] { game::Request_Panel::onRequestBubbleTap.Invoke("Miner", "hire", 7, 3); },
         "requestView", request},
        {"rewarded request viewed",
         [] { game::Request_Panel::onRewardedRequestView.Invoke("Miner", "rewardedRequest", 7, 3); }, "requestView",
         request},
        {"daily announcement", [] { game::Dailyman_Panel::onDailymanPanelShow.Invoke("merchant"); }, "requestView",
         request},
        {"declined", [] { game::Request_Panel::onRequestPanelDecline.Invoke("Miner", "mineStone", 7, 3); },
         "requestDecline", request},
        {"rewarded declined", [] { game::Request_Panel::onRewardedRequestNo.Invoke("Miner", "rewardedRequest", 7, 3); },
         "requestDecline", request},
        {"accepted", [] { game::Request_Panel::onRequestPanelAccept.Invoke("Miner", "mineStone", 7, 3); },
         "requestAccept", request},
        {"rewarded accepted", [] { game::Request_Panel::onRewardedRequestYes.Invoke("Miner", "rewardedRequest", 7, 3); },
         "requestAccept", request},
        {"newcomer chosen", [] { game::Request_Panel::onChooseWorker.Invoke("Miner", "Hunter", "Hunter", 3); },
         "requestHireChooseWorker", {"workerType1", "workerType2", "chooseWorkerType", "currentWorkerAmount", "version"}},
        {"heartbeat", [] { game::One_Second_Coroutine::onHeartBeat.Invoke(4); }, "firstSessionHeartbeat",
         {"timeInMinute", "version"}},
        {"intro", [] { game::Cutscene::onIntroFunnel.Invoke(12, true, 7, "introCutsceneIngameStart"); }, "introFunnel",
         {"sessionTimeInSecond", "isFirstSession", "step", "stepName", "version"}},
        {"save loaded", [] { game::Save::onOldPlayerCheck.Invoke(true, true, "Normal save parsing"); },
         "oldPlayerChecking", {"isHadSaveFile", "isSaveFileOk", "saveFileCondition", "version"}},
        {"merchant sale", [] { game::Merchant_Panel::onSuccessBuy.Invoke("Wood", 50, 3); }, "merchantPurchaseSuccess",
         {"contents", "amount", "gemPrice", "version"}},
        {"merchant video", [] { game::Merchant_Panel::onWatchAds.Invoke("merchant"); }, "watchAd",
         {"placement", "version"}},
        {"wise man video", [] { game::Wiseman_Panel::onWatchAds.Invoke("instantlyGetResource"); }, "watchAd",
         {"placement", "version"}},
        {"time away doubled", [] { game::Passive_Income_Panel::onWatchAds.Invoke("doubleIdleResource"); },
         "watchAd", {"placement", "version"}},
        {"starter pack taken", [] { game::IAP_Starter_Pack_Panel::onIAPPanelAccept.Invoke("IAP_001"); },
         "tutorialFunnel", {"sessionTimeInSecond", "isFirstSession", "step", "stepName", "version"}},
        {"first hunter hire", [] { game::Wandering_Worker_Bubble::onRequestBubbleShow.Invoke("Hunter", "hire", 7, 3); },
         "tutorialFunnel", {"sessionTimeInSecond", "isFirstSession", "step", "stepName", "version"}},
    };
    for (const Case& c : cases) {
        // Lines() returns the whole file, so its size before the event is also the index of the
        // first line the event adds.
        const std::size_t before = Lines().size();
        c.raise();
        const auto lines = Lines();
        // More than one line may be added. The first hunter hire writes its milestone and then its
        // requestPopup, and the case names the milestone because only the first new line is
        // compared.
        ASSERT_GT(lines.size(), before) << c.source;
        const eng::Json& line = lines[before];
        EXPECT_EQ(line["event"], c.event) << c.source;
        EXPECT_EQ(ParameterNames(line), c.parameters) << c.source;
        EXPECT_EQ(line["parameters"]["version"], eng::BuildInfo::Version()) << c.source;
        EXPECT_EQ(line["userID"], eng::DeviceInfo::InstallId()) << c.source;
    }
    // The values come through as their kinds; the daily announcement speaks for the daily visitor.
    const eng::Json daily = Lines("requestView")[3]["parameters"];
    // Only "merchant" came with the event; the worker type is filled in by the reporter, and 7 and
    // 3 are read from the save.
    EXPECT_EQ(daily, (eng::Json{{"workerType", "dailyman"}, {"requestContents", "merchant"}, {"requestOrder", 7},
                                {"currentWorkerAmount", 3}, {"version", eng::BuildInfo::Version()}}));
    EXPECT_EQ(Lines("oldPlayerChecking")[0]["parameters"]["isHadSaveFile"], true);
}

TEST_F(AnalyticsReporterTest, ParametersWithoutANameOrValueAreLeftOutAndTheSeventhIsDropped) {
    Start();
    // The unnamed and the valueless entries do not use up a place. Nine go in, a, c, d, e, f, g
    // and h remain, and h is the seventh. Had the blanks counted, the cut would have come after e.
    reporter->OnFireEvent("custom", {{"a", 1}, {"", 2}, {"b", std::nullopt}, {"c", true}, {"d", "x"}, {"e", 5},
                                     {"f", 6}, {"g", 7}, {"h", 8}});
    // at() throws when nothing was sent, so a missing event fails the test instead of reading past
    // the end.
    EXPECT_EQ(ParameterNames(Lines("custom").at(0)), (Names{"a", "c", "d", "e", "f", "g", "version"}));
}

TEST_F(AnalyticsReporterTest, BeforeItsStartEventsAreDroppedButTheLastSaveReportWaits) {
    game::Worker_Group_Hover::onRequestBubbleShow.Invoke("Hunter", "hunt", 0, 1);
    game::Save::onOldPlayerCheck.Invoke(false, false, "Not had both save");
    // Replaces the report above it: a single one is held, so the start sends this text and the
    // earlier one is lost.
    game::Save::onOldPlayerCheck.Invoke(true, false, "Unexpected error when parsing save.");
    EXPECT_TRUE(Lines().empty());
    Start();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["saveFileCondition"], "Unexpected error when parsing save.");
    // The flag is down again once the held report has gone out, so it is not sent a second time.
    EXPECT_FALSE(reporter->isFireOldPlayerCheck);
    // The milestone met before the start is remembered, so it is never sent.
    EXPECT_EQ(save->tutorialFunnel, (Names{"firstHuntRequestPopup"}));
    // The same request as before the start. Its popup can go out now, but the milestone's name is
    // already in the save and blocks the funnel event.
    game::Worker_Group_Hover::onRequestBubbleShow.Invoke("Hunter", "hunt", 0, 1);
    EXPECT_TRUE(FunnelNames().empty());
    // A report after the start goes out at once.
    game::Save::onOldPlayerCheck.Invoke(true, true, "Backup save parsing");
    // One held report sent at the start and one sent directly.
    EXPECT_EQ(Lines("oldPlayerChecking").size(), 2u);
    EXPECT_FALSE(reporter->isFireOldPlayerCheck);
}

TEST_F(AnalyticsReporterTest, EachMilestoneIsRecordedOnceBeforeItsRequestEvent) {
    Start();
    using game::Request_Panel;
    using game::Wandering_Worker_Bubble;
    using game::Worker_Group_Hover;
    // Twice the first hunter's hire bubble: one milestone, two popups, the milestone first.
    Wandering_Worker_Bubble::onRequestBubbleShow.Invoke("Hunter", "hire", 0, 1);
    // The name stored by the first call keeps this one from sending the milestone again, while the
    // popup itself is not limited.
    Wandering_Worker_Bubble::onRequestBubbleShow.Invoke("Hunter", "hire", 0, 1);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "tutorialFunnel");
    EXPECT_EQ(lines[0]["parameters"]["step"], 1);
    EXPECT_EQ(Lines("requestPopup").size(), 2u);
    // A miner's hire has no milestone; the explorer's hire bubble takes the names the explore
    // request shares with it, and the explore's accept still counts.
    Request_Panel::onRequestPanelAccept.Invoke("Miner", "hire", 0, 1);
    // Takes the popup milestone, and the tap below takes the view milestone. The explore popup and
    // tap after them therefore add nothing, and only the explore's accept brings a new name.
    Wandering_Worker_Bubble::onRequestBubbleShow.Invoke("Explorer", "hire", 0, 1);
    Request_Panel::onRequestBubbleTap.Invoke("Explorer", "hire", 0, 1);
    Worker_Group_Hover::onRequestBubbleShow.Invoke("Explorer", "explore", 0, 1);
    Worker_Group_Hover::onRequestBubbleTap.Invoke("Explorer", "explore", 0, 1);
    Request_Panel::onRequestPanelAccept.Invoke("Explorer", "explore", 0, 1);
    // The build milestones follow the next building of the order when the event comes.
    BuildOrderAt(1);
    Worker_Group_Hover::onRequestBubbleShow.Invoke("Builder", "build", 0, 1);
    // The next building is now the decoration, which has no milestone, so the popup below leaves
    // no name in the expected list.
    BuildOrderAt(2);
    Worker_Group_Hover::onRequestBubbleShow.Invoke("Builder", "build", 0, 1);
    BuildOrderAt(0);
    Worker_Group_Hover::onRequestBubbleTap.Invoke("Builder", "build", 0, 1);
    // The offers' bubbles, whatever the visitor.
    Wandering_Worker_Bubble::onRequestBubbleShow.Invoke("IAP", "sellStarterPack", 0, 1);
    Request_Panel::onRequestBubbleTap.Invoke("Merchant", "sellItem", 0, 1);
    const Names expected{"firstHireHunterRequestPopup",     "firstHireExplorerRequestPopup",
                         "firstHireExplorerRequestView",    "firstExploreRequestAccept",
                         "firstBuildFarmRequestPopup",      "firstHouseBuildingRequestView",
                         "starterPackRequestPopup",         "firstMerchantPurchaseRequestView"};
    // The file and the save must agree in names and in order: whatever is sent is also remembered,
    // and the reverse holds once the reporter has started.
    EXPECT_EQ(FunnelNames(), expected);
    EXPECT_EQ(save->tutorialFunnel, expected);
    // The miner's hire and the explorer's explore. An accept is reported whether or not it reaches
    // a milestone.
    EXPECT_EQ(Lines("requestAccept").size(), 2u);
}

TEST_F(AnalyticsReporterTest, ADaysFirstThreeMerchantPurchasesAreFunnelStepsEveryDay) {
    Start();
    auto& day = save->merchant_Daily_Save;
    day.datas.resize(4);
    auto buyAll = [&] {
        for (auto& offer : day.datas) {
            // The purchase is entered in the day's save before the event is raised. The event
            // carries only item, amount and price, so the purchase's place in the day has to come
            // from the save.
            day.Bought(offer);
            game::Merchant_Panel::onSuccessBuy.Invoke("Stone", 20, 2);
        }
    };
    buyAll();
    // Fresh offers with nothing bought put the count back to zero, so the next purchase is step 1
    // again.
    day.datas.assign(4, {});  // the next day's offers
    buyAll();
    const auto funnel = Lines("tutorialFunnel");
    // Three steps on each of two days; the fourth purchase of a day adds none. The plain purchase
    // event has no such limit, hence eight of those.
    ASSERT_EQ(funnel.size(), 6u);
    for (std::size_t i = 0; i < funnel.size(); ++i) {
        EXPECT_EQ(ParameterNames(funnel[i]),
                  (Names{"sessionTimeInSecond", "isFirstSession", "stepName", "gemPrice", "contents", "amount", "version"}));
        // Indexes 0 to 2 are the first day's steps 1 to 3, and index 3 gives 3 % 3 + 1 = 1 for the
        // second day.
        EXPECT_EQ(funnel[i]["parameters"]["stepName"], "firstMerchantPurchaseRequestSuccess" + std::to_string(i % 3 + 1));
    }
    EXPECT_EQ(Lines("merchantPurchaseSuccess").size(), 8u);
    // These steps are kept out of the save's milestone list; a name stored there would silence
    // them from the second day on.
    EXPECT_TRUE(save->tutorialFunnel.empty());
    // The starter pack's purchase is a milestone of its own, once.
    game::IAP_Starter_Pack_Panel::onIAPPanelSuccess.Invoke("IAP_001");
    game::IAP_Starter_Pack_Panel::onIAPPanelSuccess.Invoke("IAP_001");
    game::IAP_Starter_Pack_Panel::onIAPPanelDecline.Invoke("IAP_001");
    // Neither the repeated success nor the decline adds a name.
    EXPECT_EQ(save->tutorialFunnel, (Names{"starterPackRequestSuccess"}));
    EXPECT_EQ(Lines().back()["parameters"]["step"], 0);
}

}  // namespace
