// The testers' small tools: the playing-time label, the coloured state label, the object
// counter and the replay of the intro.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/debug/cutscene_tools.h"
#include "game/debug/debug_playing_time.h"
#include "game/debug/debug_text_world_canvas.h"
#include "game/debug/game_object_counter.h"
#include "game/foundation/debugger.h"
#include "game/onboarding/cutscene.h"
#include "scenario/play_run.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::DebugTextWorldCanvas;
using game::GameObjectCounter;

// One label runs through all the cases. Its text is rewritten from the static total of seconds
// when a frame passes, so a case is only a new total, one frame and a comparison.
TEST(DebugPlayingTimeTest, ShowsHoursOfTheDayMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 3725 is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. 3909.7 leaves 9.7 seconds after one hour and
    // five minutes and shows 09, so fractions are cut off and not rounded up. 25 hours show as 01
    // because a full 24 are taken off.
    const Case cases[] = {
        {0, "Playing Time: 00:00:00"},
        {3725, "Playing Time: 01:02:05"},
        {3909.7f, "Playing Time: 01:05:09"},
        {25 * 3600, "Playing Time: 01:00:00"},  // whole days are not shown
    };
    testing_support::Driver d;
    eng::Entity& e = d.world().CreateEntity("label");
    auto& label = e.AddComponent<game::DebugMode::Debug_PlayingTime>();
    label.text = &e.AddComponent<eng::Text>();
    for (const Case& c : cases) {
        // The total has to be set before the frame, since the label picks it up during the frame
        // and the text is compared right after it.
        game::Debugger::totalSeconds = c.seconds;
        d.Frames(1);
        EXPECT_EQ(label.text->text, c.text) << c.seconds;
    }
}

// Builds a label by hand on a worker entity: a canvas below it, a text on the canvas and two
// background images under the canvas. The tests then call the label's methods directly and read
// the text, the image colours and the log.
class DebugTextWorldCanvasTest : public ::testing::Test {
  protected:
    DebugTextWorldCanvasTest() {
        // The label's log messages begin with the name of its entity, so the messages expected
        // below depend on this name.
        eng::Entity& e = d.world().CreateEntity("Worker_3");
        label = &e.AddComponent<DebugTextWorldCanvas>();
        label->debugCanvas = &d.world().CreateEntity("canvas", &e.transform());
        label->debugText = &label->debugCanvas->AddComponent<eng::Text>();
        // Two backgrounds are needed to tell a label that colours the whole list from one that
        // colours only the first image.
        for (const char* name : {"back_a", "back_b"})
            label->debugbackground.emplace_back(
                &d.world().CreateEntity(name, &label->debugCanvas->transform()).AddComponent<eng::Image>());
    }
    // at() throws on an index without a background, so a wrong index fails the test instead of
    // reading past the list.
    eng::Color Back(std::size_t i) const { return label->debugbackground.at(i)->color; }

    testing_support::Driver d;
    // Declared after the driver, so it is already capturing when the constructor body builds the
    // label. A message logged while building would also break the check for an empty log.
    testing_support::LogCapture log;
    DebugTextWorldCanvas* label = nullptr;
};

TEST_F(DebugTextWorldCanvasTest, EachColourCodeInRangeColoursEveryBackground) {
    // Codes 0, 1 and 2 are indexes into debugColors, and both images must take the colour at that
    // index.
    for (int code = 0; code < 3; ++code) {
        label->DebugState("state " + std::to_string(code), code);
        EXPECT_EQ(label->debugText->text, "state " + std::to_string(code));
        EXPECT_EQ(Back(0), label->debugColors[static_cast<std::size_t>(code)]);
        EXPECT_EQ(Back(1), label->debugColors[static_cast<std::size_t>(code)]);
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DebugTextWorldCanvasTest, ACodeOutOfRangeIsLoggedAndLeavesTheBackgrounds) {
    // Code 1 is applied first to give the backgrounds a known colour, so that "unchanged" can be
    // checked against debugColors[1].
    label->DebugState("Idle", 1);
    // The two codes lie just outside the range on either side: 3 is one past the last index and -1
    // one below the first.
    for (int code : {3, -1}) {
        // The log is compared as a whole list below, so the message of the previous code must go
        // first.
        log.lines.clear();
        label->DebugState("Walk " + std::to_string(code), code);
        EXPECT_EQ(label->debugText->text, "Walk " + std::to_string(code)) << "the text has changed already";
        EXPECT_EQ(Back(0), label->debugColors[1]);
        // The log drops the colour tags.
        EXPECT_EQ(log.lines, std::vector<std::string>{"[DebugTextWorldCanvas] : Worker_3 debug color out of range."});
    }
}

// A disabled label ignores DebugState completely: text and colour both stay as the call made while
// it was enabled left them. TurnOnOff is separate from this and still works on the canvas of a
// disabled label.
TEST_F(DebugTextWorldCanvasTest, OffItChangesNothingAndTheCanvasSwitchesOnlyWhenSet) {
    label->DebugState("Idle", 0);
    label->SetEnabled(false);
    label->DebugState("Walk", 1);
    EXPECT_EQ(label->debugText->text, "Idle");
    EXPECT_EQ(Back(0), label->debugColors[0]);

    label->TurnOnOff(false);
    EXPECT_FALSE(label->debugCanvas->activeSelf());
    label->TurnOnOff(true);
    EXPECT_TRUE(label->debugCanvas->activeSelf());
    // Only the label's reference is cleared; the canvas entity stays in the world. TurnOnOff then
    // has to log the missing canvas instead of using it.
    label->debugCanvas = nullptr;
    label->TurnOnOff(true);
    EXPECT_TRUE(log.Contains("[DebugTextWorldCanvas] : Worker_3 debug canvas missing"));
}

// The world holds five named entities, one of them inactive, and the counter reports only through
// the log, so the tests compare whole log lists. The counter's own entity is among the five and is
// counted and switched like the rest.
TEST(GameObjectCounterTest, CountsByNamePartsAndSwitchesEverythingOnAndOff) {
    testing_support::Driver d;
    testing_support::LogCapture log;
    eng::World& w = d.world();
    auto& counter = w.CreateEntity("Counter").AddComponent<GameObjectCounter>();
    eng::Entity& trees = w.CreateEntity("Tree_Group");
    w.CreateEntity("Tree_Oak", &trees.transform());
    w.CreateEntity("Rock_Oak");
    w.CreateEntity("Tree_Pine").SetActive(false);

    // Tree_Group, Tree_Oak, Rock_Oak and the inactive Tree_Pine contain one of the two words,
    // which makes 4. Children and inactive entities are therefore searched too.
    counter.m_FilterNameOR = {"Tree", "Rock"};
    counter.CountSelectedObjectName();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"GameObjectCounter: OR count = 4",
                                                   "GameObjectCounter: AND count = 0"}))
        << "an empty AND list counts nothing";
    log.lines.clear();
    counter.m_FilterNameOR = {};
    // Only Tree_Oak contains both words. Tree_Group and Tree_Pine lack "Oak", and Rock_Oak lacks
    // "Tree".
    counter.m_FilterNameAND = {"Tree", "Oak"};
    counter.CountSelectedObjectName();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"GameObjectCounter: OR count = 0",
                                                   "GameObjectCounter: AND count = 1"}));

    log.lines.clear();
    // Four are active at first, as Tree_Pine was created and switched off. After switching all off
    // the count is 0, and after switching all on it is 5: the earlier state is not remembered, so
    // Tree_Pine comes on as well.
    counter.CountActiveObject();
    counter.m_SetActive = false;
    counter.SetActiveAllObject();
    counter.CountActiveObject();
    counter.m_SetActive = true;
    counter.SetActiveAllObject();
    counter.CountActiveObject();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"GameObjectCounter: active count = 4",
                                                   "GameObjectCounter: active count = 0",
                                                   "GameObjectCounter: active count = 5"}))
        << "what was switched off is found again";
}

// An empty list matches nothing for either type, so AND over no words is false here and not true,
// as a plain "all of them" loop would give.
TEST(GameObjectCounterTest, NameMatchIsACaseSensitivePartOfTheName) {
    using F = GameObjectCounter::FilterType;
    struct Case {
        const char* name;
        std::vector<std::string> list;
        F type;
        bool match;
    };
    const Case cases[] = {
        {"Tree_Oak", {}, F::OR, false},
        {"Tree_Oak", {}, F::AND, false},
        {"Tree_Oak", {"Oak", "Pine"}, F::OR, true},
        {"Tree_Oak", {"Oak", "Pine"}, F::AND, false},
        {"Tree_Oak", {"Tree", "Oak"}, F::AND, true},
        {"Tree_Oak", {"tree"}, F::OR, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameObjectCounter::CheckNameMatch(c.name, c.list, c.type), c.match)
            << c.name << " " << c.list.size() << " " << static_cast<int>(c.type);
}

// Plays a new game up to the end of its intro, then starts the intro again through the tool and
// skips it a second time.
TEST(CutsceneToolsTest, TheIntroPlaysAgainWithItsFiguresAfterItWasSkipped) {
    testing_support::TempDataFolder folder;
    testing_support::Play_Run run;
    ASSERT_TRUE(run.UntilReady());  // a new game's intro, skipped
    ASSERT_FALSE(game::Cutscene::isUsing);
    run.driver.Seconds(1);
    EXPECT_EQ(run.driver.world().FindEntity("Intro Actors"), nullptr) << "its figures went with its end";
    int ends = 0;
    // Added after the first intro has ended, so the count covers the replay alone.
    game::Cutscene::onEndCutscene.Add([&] { ++ends; });

    auto& tools = run.driver.world().CreateEntity("Tools").AddComponent<game::CutsceneTools>();
    tools.TestCutscene();
    EXPECT_TRUE(game::Cutscene::isUsing);
    EXPECT_NE(run.driver.world().FindEntity("Intro Actors"), nullptr);
    tools.TestCutscene();  // while it plays: nothing new
    // FindEntity gives back a single entity and would hide a second set of figures, so the
    // entities are counted by name.
    const std::vector<eng::Entity*> all = run.driver.world().FindAllEntities(true);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const eng::Entity* e) { return e->name() == "Intro Actors"; }),
              1);
    ASSERT_TRUE(run.SkipIntro());
    EXPECT_FALSE(game::Cutscene::isUsing);
    // Two calls of TestCutscene but one end: the call made during play queued no second run.
    EXPECT_EQ(ends, 1);
}

}  // namespace
