// The intro of a new game in the real play scene, on the shipped script: watched through or
// skipped with a tap, it ends once, marks itself watched in the save (written on quit), leaves
// the first food on the floor and hands over to the first newcomers; its lines fit their
// bubbles, which stay in view; a later start ends it at once without gifts. A script whose two actors walk onto one drop delivers it once. It plays at
// one speed whatever the game's factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/onboarding/cutscene.h"
#include "game/presentation/message_bubble.h"
#include "game/scenes/intro_script.h"
#include "game/units/king.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Cutscene;
using testing_support::Play_Run;

constexpr double kIntroAtMost = 200;  // seconds the whole shipped intro may take
constexpr float kLegibleShare = 0.75f;  // of a speech bubble's font size, at the least

class IntroPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    int ends = 0;
    std::vector<int> funnelSteps;

    void Listen() {
        Cutscene::onEndCutscene.Add([this] { ++ends; });
        Cutscene::onIntroFunnel.Add([this](int, bool, int step, const std::string&) { funnelSteps.push_back(step); });
    }
    static int FloorFood(Play_Run& run) {
        return run.save().GetWorldData()->inventory.GetOnTheFloorResourceType(game::Currency_Type::Food);
    }
    // Every line the script gives a figure fits its bubble at a size that is still read easily.
    static void ExpectEveryLineFits(Cutscene& intro) {
        for (game::CutsceneData::Cut& cut : intro.cutsceneDatas[0].cuts)
            for (game::CutsceneData::Cut::Actor& actor : cut.actors) {
                const std::string& line = actor.acting.msg;
                if (line.empty()) continue;
                ASSERT_NE(actor.message_Bubble, nullptr) << line;
                eng::Text& text = *actor.message_Bubble->txts.at(0);
                const std::string shown = text.text;
                text.text = line;
                const float size = text.FitFontSize(text.entity().GetComponent<eng::UIRect>()->size());
                text.text = shown;
                EXPECT_GE(size, kLegibleShare * text.fontSize) << line;
            }
    }
    // The speech bubbles that show lie across the screen.
    static void ExpectSpeechInView(eng::World& world) {
        const eng::Camera* cam = eng::Camera::Main();
        ASSERT_NE(cam, nullptr);
        for (game::Message_Bubble* bubble : world.FindAll<game::Message_Bubble>()) {
            if (!bubble->entity().activeInHierarchy()) continue;
            const eng::Rect box = bubble->entity().GetComponent<eng::UIRect>()->screenRect();
            EXPECT_GE(box.x, -0.5f) << bubble->txts.at(0)->text;
            EXPECT_LE(box.x + box.width, cam->pixelWidth() + 0.5f) << bubble->txts.at(0)->text;
            EXPECT_GE(box.y, -0.5f) << bubble->txts.at(0)->text;
            EXPECT_LE(box.y + box.height, cam->pixelHeight() + 0.5f) << bubble->txts.at(0)->text;
        }
    }
    static bool Watched(const game::Save& save) {
        return std::find(save.cutSceneWatched.begin(), save.cutSceneWatched.end(), 0) != save.cutSceneWatched.end();
    }
};

TEST_F(IntroPlayTest, WatchedThroughItPlaysEveryCutAndHandsOverToTheNewcomers) {
    Play_Run run;
    run.watchIntro = true;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    ASSERT_TRUE(Cutscene::isUsing);
    Cutscene* intro = Cutscene::Of(run.world());
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(intro->cutsceneDatas.size(), 1u);
    EXPECT_EQ(intro->cutsceneDatas[0].cuts.size(), 45u);
    EXPECT_TRUE(intro->btnSkip->entity().activeInHierarchy()) << "the skip button shows while it plays";
    EXPECT_TRUE(game::King::Of(run.world())->newcomerWorkers.empty()) << "the newcomers wait for its end";
    ExpectEveryLineFits(*intro);
    for (double t = 0; t < kIntroAtMost && Cutscene::isUsing; t += 0.5) {
        run.driver.Seconds(0.5);
        ExpectSpeechInView(run.driver.world());
    }
    ASSERT_FALSE(Cutscene::isUsing) << "the intro ends by itself";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(funnelSteps, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(Watched(run.save()));
    EXPECT_FALSE(intro->btnSkip->entity().activeInHierarchy());
    // The scout carried the basket (one tomato) home; the intro's gift adds the meat.
    const game::Save_Piles& piles = run.save().GetWorldData()->save_Piles;
    EXPECT_EQ(piles.tomato, 1);
    EXPECT_EQ(piles.meat, 1);
    EXPECT_EQ(FloorFood(run), 2);
    run.driver.Frames(3);
    EXPECT_EQ(game::King::Of(run.world())->newcomerWorkers.size(), 2u);
    EXPECT_FALSE(log.Contains("Intro script")) << "the shipped script reads whole";
}

// Slow motion or a speed-up asked for while the intro plays waits for its end: the cuts run on
// frame time and their figures walk on game time, so another factor would keep the cuts waiting
// for walks (slow) or cut them short.
TEST_F(IntroPlayTest, ItPlaysAtOneSpeedUnderSlowMotionAndSpeedUps) {
    Play_Run run;
    run.watchIntro = true;
    ASSERT_TRUE(run.UntilReady());
    ASSERT_TRUE(Cutscene::isUsing);
    game::Debugger::SetSlowMotion(true);
    EXPECT_EQ(game::Debugger::speedChange(), 1);
    for (double t = 0; t < kIntroAtMost && Cutscene::isUsing; t += 0.5) run.driver.Seconds(0.5);
    ASSERT_FALSE(Cutscene::isUsing) << "the intro ends by itself";
    EXPECT_EQ(run.save().GetWorldData()->save_Piles.tomato, 1) << "the scout walked the basket home";
    EXPECT_EQ(game::Debugger::speedChange(), game::Debugger::kSlowMotionSpeed) << "held, not dropped";
    game::Debugger::SetSlowMotion(false);
    game::Debugger::SetSpeedMultiplier(2);
    EXPECT_EQ(game::Debugger::speedChange(), 3);
    game::Debugger::SetSpeedMultiplier(0);
}

TEST_F(IntroPlayTest, ASkipEndsItOnceWithTheGiftsAndALaterStartEndsItAtOnce) {
    {
        Play_Run run;
        run.watchIntro = true;
        Listen();
        ASSERT_TRUE(run.UntilReady());
        run.driver.Seconds(3);  // into the talking
        ASSERT_TRUE(Cutscene::isUsing);
        const int cut = Cutscene::Of(run.world())->cut;
        EXPECT_GT(cut, 0);
        EXPECT_TRUE(Cutscene::isScreenFadeInNow) << "the loading overlay may fade after the first cut";
        ASSERT_TRUE(run.SkipIntro());
        EXPECT_FALSE(Cutscene::isUsing);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(Watched(run.save()));
        EXPECT_EQ(FloorFood(run), 2) << "a skip gives what the end gives";
        run.driver.Frames(3);
        EXPECT_EQ(run.driver.world().FindEntity("Intro Actors"), nullptr) << "the intro's own figures are gone";
        EXPECT_EQ(game::King::Of(run.world())->newcomerWorkers.size(), 2u);
        run.driver.Quit();
        const auto saved = run.driver.ReadSave<game::Save>();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(Watched(*saved)) << "written with the save on quit";
    }
    ends = 0;
    bool wasUsing = false;
    Play_Run again;
    again.watchIntro = true;
    Cutscene::onEndCutscene.Add([&] {
        ++ends;
        EXPECT_FALSE(again.ready) << "a watched intro ends as the start-up completes";
    });
    for (int i = 0; i < 600 && !again.ready; ++i) {
        again.driver.Frames(1);
        wasUsing = wasUsing || Cutscene::isUsing;
    }
    EXPECT_FALSE(wasUsing);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Cutscene::isScreenFadeInNow);
    EXPECT_EQ(again.save().cutSceneWatched, (std::vector<int>{0}));
    EXPECT_EQ(FloorFood(again), 2) << "no second gift";
}

TEST_F(IntroPlayTest, AutomaticOrderingTapsSkipByItself) {
    Play_Run run;
    run.watchIntro = true;
    run.settings().isAutomaticOrder = true;
    Listen();
    ASSERT_TRUE(run.UntilReady());
    run.driver.Seconds(Cutscene::kAutoSkipSeconds + 0.5);
    EXPECT_FALSE(Cutscene::isUsing);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Watched(run.save()));
}

// Two walkers end on one drop; the first to reach it carries it off, and its removal neither
// stops the cut nor gives the drop a second time.
TEST_F(IntroPlayTest, ADropReachedTwiceIsDeliveredOnce) {
    const std::string script = R"({
      "actors": [
        {"name": "A", "kind": "worker", "what": "woodcutter", "at": {"x": -1, "y": 0, "z": -3}},
        {"name": "B", "kind": "worker", "what": "harvester", "at": {"x": 1, "y": 0, "z": -3}},
        {"name": "Meat", "kind": "drop", "what": "meat", "at": {"x": 0, "y": 0, "z": -3}}
      ],
      "cuts": [
        {"actors": [
          {"actor": "A", "moveSpeed": 2, "moveTargetsTransform": ["Meat"], "actingTimer": 4},
          {"actor": "B", "moveSpeed": 1, "moveTargetsTransform": ["Meat"], "actingTimer": 4}
        ]}
      ]})";
    Play_Run run;
    run.watchIntro = true;
    std::vector<std::string> problems;
    Cutscene::Of(run.world())->loadScript = [&](Cutscene& c) { game::Intro_Script::Load(c, script, problems); };
    ASSERT_TRUE(run.UntilReady());
    for (double t = 0; t < 20 && Cutscene::isUsing; t += 0.25) run.driver.Seconds(0.25);
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(Cutscene::isUsing);
    run.driver.Seconds(5);  // A walks the meat home
    const game::Save_Piles& piles = run.save().GetWorldData()->save_Piles;
    // The carried meat makes the gift's meat pile non-empty, so the gift adds only the tomato.
    EXPECT_EQ(piles.meat, 1);
    EXPECT_EQ(piles.tomato, 1);
    EXPECT_EQ(FloorFood(run), 2);
}

TEST_F(IntroPlayTest, AScriptThatIsNotAScriptLeavesTheIntroEmptySoItEndsAtOnce) {
    Play_Run run;
    run.watchIntro = true;
    std::vector<std::string> problems;
    Cutscene::Of(run.world())->loadScript = [&](Cutscene& c) {
        EXPECT_FALSE(game::Intro_Script::Load(c, "{\"cuts\": [", problems));
    };
    Listen();
    ASSERT_TRUE(run.UntilReady());
    EXPECT_FALSE(problems.empty());
    EXPECT_FALSE(Cutscene::isUsing);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(game::King::Of(run.world())->newcomerWorkers.size(), 2u);
}

}  // namespace
