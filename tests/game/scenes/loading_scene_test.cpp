#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/links.h"
#include "engine/render/screen.h"
#include "game/foundation/cinematic_state.h"
#include "game/scenes/load_scene_controller.h"
#include "game/scenes/loading_screen_dont_destroy.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "engine/ui/ui_rect.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/game_session.h"
#include "game/scenes/scenes.h"
#include "game/world/world_controller.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

class LoadingScene : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    testing_support::Driver d;
    std::vector<std::string> opened;
    std::shared_ptr<Game_Session> session = std::make_shared<Game_Session>();

    void SetUp() override {
        d.world().Service<eng::Screen>().SetSize(540, 960);
        eng::Links::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        std::string error;
        session->design = Design_Data::Load(Design_Data::DefaultFolder(), error);
        ASSERT_TRUE(session->design) << error;
        RegisterScenes(d.world(), session);
    }
    void Start() {
        d.world().scenes().Load(0);
        d.Frames(1);  // the scene is built at the end of this frame
    }
    void TearDown() override { eng::Links::SetOpener({}); }

    Load_Scene_Controller* Controller() { return d.world().FindFirst<Load_Scene_Controller>(); }
    const std::string& Active() { return d.world().scenes().activeName(); }
    // Taps the centre of a button as a player would.
    void TapOn(const eng::Ref<eng::Button>& button) {
        d.Tap(button->entity().GetComponent<eng::UIRect>()->screenRect().center());
    }
};

TEST_F(LoadingScene, FirstRunHoldsThePlaySceneBehindTheTerms) {
    Start();
    Load_Scene_Controller* c = Controller();
    ASSERT_TRUE(c);
    d.Frames(1);
    EXPECT_TRUE(c->objTermOfUse->activeSelf());
    EXPECT_FALSE(c->objLoadingBar->activeSelf());
    EXPECT_EQ(c->termOfUseAnimator->currentStateName(), "Show");

    d.Seconds(5);
    EXPECT_EQ(Active(), kLoadingSceneName);  // loaded, never let in

    TapOn(c->btnPrivacyPolicy);
    EXPECT_EQ(opened, std::vector<std::string>{session->design->game_Settings->gameSettingData.privacyPolicyUrl});
    TapOn(c->btnTermOfUseOkay);
    EXPECT_TRUE(c->objLoadingBar->activeSelf());
    EXPECT_EQ(*folder.files().ReadText(Save::kTermsFile), "1\n");
    EXPECT_TRUE(log.Contains("Tap policy: "));
    d.Seconds(0.9);
    EXPECT_EQ(Active(), kLoadingSceneName);
    d.Seconds(0.2);
    EXPECT_EQ(Active(), kPlaySceneName);
    EXPECT_TRUE(Controller());  // the controller outlives the change of scene
}

TEST_F(LoadingScene, LaterRunsGoStraightToThePlaySceneAndCloseWhenTheWorldIsReady) {
    // The marker is written by the first run; only its existence counts.
    folder.files().WriteText(Save::kTermsFile, "anything");
    Start();
    Load_Scene_Controller* c = Controller();
    EXPECT_FALSE(c->objTermOfUse->activeSelf());
    int destroyed = 0;
    std::string statusAtReady, percentAtReady;
    Load_Scene_Controller::onDestroyLoadingScreen.Add([&] {
        ++destroyed;
        statusAtReady = c->txtLoadingText->text;
        percentAtReady = c->txtLoadingPercent->text;
    });
    // The play scene comes in by itself; its world spawns the zones and reports them done.
    for (int i = 0; i < 60 * 30 && !destroyed; ++i) d.Frames(1);
    EXPECT_EQ(Active(), kPlaySceneName);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(statusAtReady, "Your World is Ready!");
    EXPECT_EQ(percentAtReady, "100%");
    EXPECT_EQ(session->save->dayStackForDaily, 1);  // the start-up ran the new game's first day
    d.Frames(1);
    EXPECT_FALSE(Controller());

    // The overlay blends out for a second once the intro's fade-in has begun (its first cut ended).
    EXPECT_TRUE(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen);
    for (int i = 0; i < 60 * 10 && !game::Cinematic_State::isScreenFadeInNow; ++i) d.Frames(1);
    ASSERT_TRUE(game::Cinematic_State::isScreenFadeInNow);
    d.Frames(1);
    d.Seconds(0.5);
    EXPECT_TRUE(d.world().FindFirst<Loading_Screen_Dont_Destroy>());
    d.Seconds(0.6);
    EXPECT_FALSE(d.world().FindFirst<Loading_Screen_Dont_Destroy>());
    EXPECT_FALSE(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen);
}

// The panel answers each tap at once: the link button says the page opened (or a line says no
// browser could open it), and "Accept" takes the panel away while the load finishes under the bar.
TEST_F(LoadingScene, TheTermsPanelAnswersEveryTapAtOnce) {
    Start();
    Load_Scene_Controller* c = Controller();
    d.Frames(1);
    ASSERT_TRUE(c->objTermOfUse->activeSelf());
    EXPECT_FALSE(c->txtToast->entity().activeSelf());

    bool browser = false;
    eng::Links::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return browser;
    });
    TapOn(c->btnPrivacyPolicy);
    EXPECT_TRUE(c->txtToast->entity().activeSelf());
    EXPECT_EQ(c->txtToast->text, std::string(Load_Scene_Controller::kPrivacyPolicyNotOpened) + "\n" + c->privacyPolicyUrl);
    EXPECT_EQ(c->txtPrivacyPolicy->text, "Privacy Policy");
    d.Seconds(Load_Scene_Controller::kToastSeconds + 0.1);
    EXPECT_FALSE(c->txtToast->entity().activeSelf());
    browser = true;
    TapOn(c->btnPrivacyPolicy);
    EXPECT_EQ(c->txtPrivacyPolicy->text, Load_Scene_Controller::kPrivacyPolicyOpened);
    EXPECT_FALSE(c->txtToast->entity().activeSelf());
    EXPECT_EQ(opened.size(), 2u);

    TapOn(c->btnTermOfUseOkay);
    EXPECT_FALSE(c->objTermOfUse->activeSelf());  // gone with the tap, not when the world is up
    EXPECT_TRUE(c->objLoadingBar->activeSelf());
    d.Seconds(1.1);
    EXPECT_EQ(Active(), kPlaySceneName);
}

// On a resume the bar climbs with the load's stages (the play scene's load, then each zone) and
// never sits still at 0 % until the map appears.
TEST_F(LoadingScene, OnAResumeTheBarFollowsTheStagesOfTheLoad) {
    folder.files().WriteText(Save::kTermsFile, "1\n");
    Start();
    Load_Scene_Controller* c = Controller();
    std::vector<int> shown;
    bool ready = false;
    Load_Scene_Controller::onDestroyLoadingScreen.Add([&] { ready = true; });
    for (int i = 0; i < 60 * 30 && !ready; ++i) {
        d.Frames(1);
        if (ready) break;
        const int percent = std::stoi(c->txtLoadingPercent->text);
        if (shown.empty() || shown.back() != percent) shown.push_back(percent);
    }
    ASSERT_TRUE(ready);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    const auto between = std::count_if(shown.begin(), shown.end(), [](int p) { return p > 0 && p < 100; });
    EXPECT_GE(between, 3) << ::testing::PrintToString(shown);
}

TEST_F(LoadingScene, TheOverlayStaysUntilTheIntroHasFadedIn) {
    Start();
    auto& screen = *d.world().FindFirst<Loading_Screen_Dont_Destroy>();
    Load_Scene_Controller::onDestroyLoadingScreen.Invoke();
    d.Seconds(3);
    EXPECT_TRUE(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen);
    EXPECT_FALSE(screen.animator->enabled());
    Cinematic_State::isScreenFadeInNow = true;
    d.Frames(2);
    EXPECT_TRUE(screen.animator->enabled());
}

TEST_F(LoadingScene, TheBarMovesInStepsAndTheDotsCycle) {
    Start();
    Load_Scene_Controller* c = Controller();
    std::vector<std::string> percents;
    for (int i = 0; i < 150; ++i) {
        d.Frames(1);
        if (percents.empty() || percents.back() != c->txtLoadingPercent->text) percents.push_back(c->txtLoadingPercent->text);
    }
    EXPECT_EQ(percents, (std::vector<std::string>{"0%", "16%", "33%", "50%"}));

    struct Case {
        float fill;
        const char* status;
    } cases[] = {{0.44f, "Loading World"}, {0.45f, "Creating Resources"}, {1.2f, "Creating Resources"},
                 {1.0f, "Your World is Ready!"}};
    c->loadingText.clear();
    for (const Case& k : cases) {
        c->RefreshLoading(k.fill);
        EXPECT_EQ(c->txtLoadingText->text, k.status) << k.fill;
    }
    EXPECT_EQ(c->txtLoadingPercent->text, "100%");

    std::vector<int> dots;
    for (int i = 0; i < 4; ++i) {
        d.Seconds(0.51);
        dots.push_back(static_cast<int>(c->loadingText.size()));
    }
    EXPECT_EQ(dots.size(), 4u);
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_NE(dots[i], dots[i - 1]);
}

TEST_F(LoadingScene, OnlyWebAddressesOpenAsThePrivacyPolicy) {
    Start();
    Load_Scene_Controller* c = Controller();
    for (const char* url : {"file:///etc/passwd", "mailto:x@y.z", "javascript:alert(1)", "", "sh -c 'rm -rf ~'"}) {
        c->privacyPolicyUrl = url;
        c->OnPrivacyPolicy();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("no http or https address"));
    c->privacyPolicyUrl = "http://example.org/p";
    c->OnPrivacyPolicy();
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/p"});
}

// The address is the design setting's, and with nothing to open links (as headless, or a desktop
// without a browser) the panel never claims the page opened: it says so and shows the address.
TEST_F(LoadingScene, ThePrivacyPolicyAddressIsASettingAndNoBrowserIsToldAsSuch) {
    session->design->game_Settings->gameSettingData.privacyPolicyUrl = "https://example.org/our-policy";
    Start();
    Load_Scene_Controller* c = Controller();
    d.Frames(1);
    TapOn(c->btnPrivacyPolicy);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/our-policy"});
    EXPECT_EQ(c->txtPrivacyPolicy->text, Load_Scene_Controller::kPrivacyPolicyOpened);

    c->txtPrivacyPolicy->text = "Privacy Policy";
    eng::Links::SetOpener({});
    TapOn(c->btnPrivacyPolicy);
    EXPECT_EQ(c->txtPrivacyPolicy->text, "Privacy Policy");
    ASSERT_TRUE(c->txtToast->entity().activeSelf());
    EXPECT_NE(c->txtToast->text.find(Load_Scene_Controller::kPrivacyPolicyNotOpened), std::string::npos);
    EXPECT_NE(c->txtToast->text.find("https://example.org/our-policy"), std::string::npos);
}

// The world spawns its zones within a few frames; the full bar and its line stay in sight for a
// moment before the screen goes, and nothing pulls the bar back below 100 % meanwhile.
TEST_F(LoadingScene, TheBarShowsAHundredPercentBeforeTheScreenGoes) {
    folder.files().WriteText(Save::kTermsFile, "1\n");
    Start();
    Load_Scene_Controller* c = Controller();
    bool gone = false;
    Load_Scene_Controller::onDestroyLoadingScreen.Add([&] { gone = true; });
    int fullFrames = 0;
    std::string lastPercent;
    for (int i = 0; i < 60 * 30 && !gone; ++i) {
        d.Frames(1);
        if (gone) break;
        lastPercent = c->txtLoadingPercent->text;
        if (c->txtLoadingText->text == "Your World is Ready!") {
            ++fullFrames;
            EXPECT_EQ(lastPercent, "100%");
        } else {
            EXPECT_EQ(fullFrames, 0) << "the bar fell back to " << lastPercent;
        }
    }
    ASSERT_TRUE(gone);
    EXPECT_EQ(lastPercent, "100%");
    EXPECT_GE(fullFrames, static_cast<int>(Load_Scene_Controller::kReadyHoldSeconds * 60) - 1);
}

TEST_F(LoadingScene, APortalWarpShowsThePortalLook) {
    Start();
    auto save = std::make_shared<Save>();
    save->isPortalWarp = true;
    Load_Scene_Controller* c = Controller();
    // A new controller of the same scene, as after a warp.
    d.world().Destroy(c->entity());
    d.Frames(1);
    auto& warped = d.world().CreateEntity("Warp").AddComponent<Load_Scene_Controller>();
    warped.save = save;
    eng::Entity& art = d.world().CreateEntity("VLM");
    eng::Entity& portal = d.world().CreateEntity("Portal");
    warped.objsVLM = {&art};
    warped.objPortalWarp = &portal;
    warped.Init();
    EXPECT_FALSE(art.activeSelf());
    EXPECT_TRUE(portal.activeSelf());
}

}  // namespace
