// The reviewer in the real play scene: he walks in to the King at the end of his countdown and
// waits with a bubble. Five stars open the store's rating page, close the panel, send him away
// and end his visits for good; fewer stars open the page too and turn the panel into a feedback
// view whose mail carries the UTC time and the install's random id, and he comes back after the
// next interval. Where nothing opens a link the player is told, with the address. His stay's end
// sends him away while the panel stays open.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/platform/device_info.h"
#include "engine/platform/links.h"
#include "engine/ui/button.h"
#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost.h"
#include "game/units/worker.h"
#include "game/visitors/review_man_controller.h"
#include "game/visitors/review_man_panel.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::ReviewManController;
using game::ReviewManPanel;
using testing_support::Play_Run;

constexpr float kInterval = 30;

class ReviewerPlayTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Links::SetOpener({}); }

    // The game up, with the reviewer due every kInterval seconds and staying `stay`.
    void Start(float stay = 120) {
        run.settings().reviewManTimeToSpawn = kInterval;
        run.settings().reviewManStayTimer = stay;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
    }
    ReviewManController& Controller() { return *ReviewManController::Of(run.world()); }
    bool Here() { return !Controller().reviewMans.empty() && Controller().reviewMans.front(); }
    bool Waiting() { return Here() && !Controller().objsBubble.empty() && Controller().objsBubble.front(); }
    // Steps game time until the condition holds, at most limit seconds.
    template <class F> bool Until(F done, double limit) {
        for (int i = 0; i < limit * 10 && !done(); ++i) run.driver.Seconds(0.1);
        return done();
    }
    void TapBubble() {
        run.driver.world().Service<eng::Physics>().SyncTransforms();
        eng::Transform* tap = Controller().objsBubble.front()->transform().Find("Bubble/Reviewer/Tap");
        ASSERT_NE(tap, nullptr);
        ASSERT_TRUE(run.driver.TapObject(tap->entity()));
        run.driver.Seconds(1);
        ASSERT_TRUE(ReviewManPanel::Of(run.world())->IsShow());
    }
    void Tap(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(run.driver.TapUI(button->entity()));
        run.driver.Seconds(1);
    }
    std::string Toast() { return game::Not_Enough_Cost::Of(run.world())->txtDescription->text; }

    testing_support::TempDataFolder folder;
    Play_Run run;
};

TEST_F(ReviewerPlayTest, FiveStarsOpenTheRatingPageAndEndTheVisitsForGood) {
    Start();
    EXPECT_FALSE(Here());
    ASSERT_TRUE(Until([&] { return Waiting(); }, kInterval + 60));
    EXPECT_EQ(Controller().reviewMans.front()->entity().name(), ReviewManController::kName);
    TapBubble();
    ReviewManPanel& panel = *ReviewManPanel::Of(run.world());
    EXPECT_TRUE(panel.objRateUsPanel->activeSelf());
    EXPECT_FALSE(panel.objEmailUsPanel->activeSelf());

    Tap(panel.btn5Star);
    EXPECT_TRUE(run.save().isReview5Star);
    EXPECT_FALSE(panel.IsShow());
    // Headless nothing opens links: the page was asked for and the player told where it is.
    const std::string page = run.settings().ratingPageUrl;
    EXPECT_EQ(eng::Links::Unopened(), std::vector<std::string>{page});
    EXPECT_EQ(Toast(), std::string(ReviewManPanel::kRatingNotOpened) + "\n" + page);
    EXPECT_TRUE(Controller().objsBubble.empty());
    ASSERT_TRUE(Until([&] { return !Here(); }, 120));
    run.driver.Seconds(2 * kInterval + 5);
    EXPECT_FALSE(Here());
}

TEST_F(ReviewerPlayTest, FewerStarsOpenTheFeedbackViewItsMailAndTheReviewerComesBack) {
    std::vector<std::string> opened;
    eng::Links::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Start();
    ASSERT_TRUE(Until([&] { return Waiting(); }, kInterval + 60));
    TapBubble();
    ReviewManPanel& panel = *ReviewManPanel::Of(run.world());
    Tap(panel.btnNo5Star);
    EXPECT_TRUE(panel.IsShow());
    EXPECT_FALSE(panel.objRateUsPanel->activeSelf());
    EXPECT_TRUE(panel.objEmailUsPanel->activeSelf());
    EXPECT_EQ(opened, std::vector<std::string>{run.settings().ratingPageUrl});
    EXPECT_FALSE(run.save().isReview5Star);

    // Two hours ahead of UTC on the device: the mail tells the UTC time.
    run.driver.clock().Set(eng::TestClock::FromUnix(1772600767));  // 2026-03-04 05:06:07 UTC
    run.driver.clock().SetLocalOffset(2 * 3600);
    Tap(panel.btnSendFeedback);
    EXPECT_FALSE(panel.IsShow());
    ASSERT_EQ(opened.size(), 2u);
    const std::string& mail = opened[1];
    const std::optional<std::string> kept = folder.files().ReadText(eng::DeviceInfo::kInstallIdFile);
    ASSERT_TRUE(kept);
    const std::string id = kept->substr(0, eng::DeviceInfo::kInstallIdLength);
    EXPECT_TRUE(eng::DeviceInfo::IsInstallId(id));
    EXPECT_EQ(mail.rfind("mailto:" + run.settings().supportMailAddress + "?subject=Support%20For%20Village&body=", 0),
              0u);
    EXPECT_NE(mail.find("UTC%20Time%3A03%2F04%2F2026%2005%3A06%3A07%0AGame%3AVillage%0AVersion%3A"),
              std::string::npos);
    EXPECT_NE(mail.find("%0AReference%20ID%3A" + id + "%0A"), std::string::npos);
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);

    ASSERT_TRUE(Until([&] { return !Here(); }, 120));
    ASSERT_TRUE(Until([&] { return Waiting(); }, kInterval + 60));
}

TEST_F(ReviewerPlayTest, TheEndOfHisStaySendsHimAwayAndLeavesThePanelOpen) {
    Start(/*stay=*/5);
    ASSERT_TRUE(Until([&] { return Waiting(); }, kInterval + 60));
    TapBubble();
    run.driver.Seconds(5);
    EXPECT_TRUE(Controller().objsBubble.empty());
    EXPECT_TRUE(ReviewManPanel::Of(run.world())->IsShow());
    ASSERT_TRUE(Until([&] { return !Here(); }, 120));
    EXPECT_TRUE(ReviewManPanel::Of(run.world())->IsShow());
    // Closing it now changes nothing more: he is gone already.
    Tap(ReviewManPanel::Of(run.world())->btnClose);
    EXPECT_FALSE(ReviewManPanel::Of(run.world())->IsShow());
    EXPECT_FALSE(Here());
}

}  // namespace
