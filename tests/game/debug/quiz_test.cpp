// The quiz sample over sheets of its own: the shipped quiz reads, a bad sheet is refused with a
// message, and the game plays in its own scene by taps on the answers: streaks, timeouts and
// running out of questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/content.h"
#include "engine/render/screen.h"
#include "game/debug/quiz_data.h"
#include "game/debug/quiz_game_controller.h"
#include "game/scenes/quiz_scene.h"
#include "game/tools/gdd/sync_error.h"
#include "support/driver.h"
#include "support/sheet_cells.h"

namespace {

using game::QuizData;
using game::QuizGameController;

Wrenlow::Gdd::Sheet SheetOf(const std::string& title, const std::string& csv) {
    return Wrenlow::Gdd::Sheet(title, testing_support::CellsOf(csv));
}

// Both values are passed as text and go into the cells as they stand, so a test also covers how
// the numbers are read, such as "2.5" for the timeout.
std::string SettingsCsv(const std::string& timeout, const std::string& streak) {
    return "Name,Value\nAnswerTimeout," + timeout + "\nWinningStreak," + streak + "\n";
}

// Three questions of two answers; the first answer is the right one, except in the second
// question, whose Correct cells are empty.
const char* const kQuestions =
    "Question,Answer,Correct\n"
    "One?,Right,true\n,Wrong,false\n"
    "Two?,Maybe,\n,Perhaps,\n"
    "Three?,Right,yes\n,Wrong,no\n";

// Fills the quiz through OnSynced with both sheets, as a sync would. The questions can be
// replaced, for example by a header row alone to get a quiz without questions.
std::shared_ptr<QuizData> Quiz(const std::string& timeout, const std::string& streak,
                               const std::string& questions = kQuestions) {
    auto data = std::make_shared<QuizData>();
    Wrenlow::Gdd::Sheets sheets;
    sheets.emplace("Settings", SheetOf("Settings", SettingsCsv(timeout, streak)));
    sheets.emplace("Questions", SheetOf("Questions", questions));
    data->OnSynced(sheets);
    return data;
}

TEST(QuizDataTest, TheShippedQuizReads) {
    QuizData data;
    // Stops the test if the sheets cannot be read, since the checks below would only repeat that
    // failure on an empty quiz.
    ASSERT_TRUE(game::LoadQuiz(eng::Content::Path("sheets"), data));
    EXPECT_FLOAT_EQ(data.answerTimeout, 10);
    EXPECT_EQ(data.winningStreak, 3);
    ASSERT_EQ(data.questions.size(), 5u);
    // The play tests use questions of two answers; the shipped ones must have four, with exactly
    // one of them correct.
    for (const QuizData::Question& q : data.questions) {
        EXPECT_EQ(q.answers.size(), 4u) << q.name;
        EXPECT_EQ(std::count_if(q.answers.begin(), q.answers.end(), [](const auto& a) { return a.correct; }),
                  1)
            << q.name;
    }
    EXPECT_EQ(data.questions[0].name, "What do woodcutters bring home?");
    EXPECT_EQ(data.questions[0].answers[0].name, "Wood");
}

// A row with a Question cell opens a question, and a row with that cell empty adds an answer to
// the one above it. The six rows of kQuestions thus give three questions of two answers. Besides
// "true", the word "yes" also marks an answer as correct.
TEST(QuizDataTest, BlocksBecomeQuestionsAndEmptyCorrectCellsAreWrong) {
    std::shared_ptr<QuizData> data = Quiz("2.5", "2");
    EXPECT_FLOAT_EQ(data->answerTimeout, 2.5f);
    EXPECT_EQ(data->winningStreak, 2);
    ASSERT_EQ(data->questions.size(), 3u);
    EXPECT_EQ(data->questions[1].name, "Two?");
    ASSERT_EQ(data->questions[1].answers.size(), 2u);
    EXPECT_EQ(data->questions[1].answers[1].name, "Perhaps");
    EXPECT_FALSE(data->questions[1].answers[0].correct);
    EXPECT_FALSE(data->questions[1].answers[1].correct);
    EXPECT_TRUE(data->questions[2].answers[0].correct);
}

// In each case one thing is left out and the other sheet or rows are good, so the message must
// name exactly what is missing, in quotes.
TEST(QuizDataTest, ASheetItCannotReadIsRefusedWithWhere) {
    struct Case {
        const char* what;
        std::string settings;
        bool withQuestions;
        const char* message;
    };
    const Case cases[] = {
        {"no streak row", "Name,Value\nAnswerTimeout,3\n", true, "'WinningStreak'"},
        {"no questions sheet", SettingsCsv("3", "2"), false, "'Questions'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuizData data;
        Wrenlow::Gdd::Sheets sheets;
        sheets.emplace("Settings", SheetOf("Settings", c.settings));
        if (c.withQuestions) sheets.emplace("Questions", SheetOf("Questions", kQuestions));
        try {
            // Parse reports a bad sheet by throwing, so reaching the line after it is already the
            // failure.
            data.Parse(sheets);
            ADD_FAILURE() << "accepted";
        } catch (const Wrenlow::Gdd::Sync_Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Plays the quiz as a player would, in its own scene and through taps on its buttons. Start leads
// to the first question, Answer gives one answer, and Won and Lost read the result screen.
class QuizPlayTest : public ::testing::Test {
  protected:
    // The screen size is set before any scene is built, so the layout and the taps work with the
    // same 540 by 960 screen.
    QuizPlayTest() { d.world().Service<eng::Screen>().SetSize(540, 960); }

    // Builds the scene, gives it one frame to start, and checks that it waits on the start screen
    // before tapping Play. The controller belongs to the driver's world, so the kept pointer is
    // good for as long as the fixture's driver.
    QuizGameController& Start(std::shared_ptr<QuizData> data) {
        quiz = &game::BuildQuizScene(d.world(), std::move(data));
        d.Frames(1);
        EXPECT_TRUE(quiz->startScreen->activeSelf());
        EXPECT_FALSE(quiz->gameScreen->activeSelf());
        EXPECT_TRUE(d.TapUI(*d.world().FindEntity("Play")));
        return *quiz;
    }
    // A slot must be visible before it is tapped, since questions with fewer answers than slots
    // hide the rest. A failed ASSERT leaves only this helper; the test that called it goes on. The
    // extra frame passes before the caller looks at the screen.
    void Answer(int i) {
        ASSERT_TRUE(quiz->answerButtons.at(static_cast<std::size_t>(i))->entity().activeInHierarchy());
        ASSERT_TRUE(d.TapUI(quiz->answerButtons[static_cast<std::size_t>(i)]->entity()));
        d.Frames(1);
    }
    // The screen is checked along with the text, because the outcome label alone does not tell
    // whether a result is being shown. While a question is open both Won and Lost are false.
    bool Won() const {
        return quiz->resultScreen->activeSelf() && quiz->outcome->text == QuizGameController::kWinText;
    }
    bool Lost() const {
        return quiz->resultScreen->activeSelf() && quiz->outcome->text == QuizGameController::kLoseText;
    }

    testing_support::Driver d;
    QuizGameController* quiz = nullptr;
};

// With a needed streak of 2 the run goes right, wrong, right: the streak is 1, then 0, then 1. The
// questions are used up without reaching 2, so the game is lost with 2 right, 1 wrong and a best
// streak of 1.
TEST_F(QuizPlayTest, ARunOfRightAnswersWinsAndAWrongOneResetsTheStreak) {
    Start(Quiz("30", "2"));
    EXPECT_TRUE(quiz->gameScreen->activeSelf());
    EXPECT_EQ(quiz->questionText->text, "One?");
    EXPECT_EQ(quiz->answerTexts[0]->text, "Right");
    EXPECT_EQ(quiz->timeLimitText->text, "Time Left: 30s");
    EXPECT_FALSE(quiz->answerButtons[2]->entity().activeSelf()) << "a slot without an answer is hidden";
    Answer(0);
    EXPECT_EQ(quiz->questionText->text, "Two?");
    EXPECT_FALSE(quiz->answerButtons[0]->isOn()) << "the next question starts unanswered";
    Answer(0);  // no answer of it is right
    EXPECT_EQ(quiz->results->text, "Correct Answers: 1\nWrongAnswers: 1\nBest Streak: 1");
    Answer(0);
    EXPECT_TRUE(Lost()) << "the questions ran out with a streak of 1";
    EXPECT_EQ(quiz->results->text, "Correct Answers: 2\nWrongAnswers: 1\nBest Streak: 1");

    // Again from the result screen, with a quiz whose streak is within reach.
    quiz->data = Quiz("30", "1");
    // The new data was put into the running controller and is taken up by this tap. The counts
    // start again too: one right answer later the result says 1 correct, not 3.
    ASSERT_TRUE(d.TapUI(*d.world().FindEntity("Play_Again")));
    EXPECT_EQ(quiz->questionText->text, "One?");
    Answer(0);
    EXPECT_TRUE(Won());
    EXPECT_EQ(quiz->results->text, "Correct Answers: 1\nWrongAnswers: 0\nBest Streak: 1");
}

// The streak is compared only after an answer has been given. A wrong answer leaves it at 0, which
// already meets a goal of 0, so the game is won without a right answer.
TEST_F(QuizPlayTest, AStreakOfZeroWinsAfterTheFirstAnswerWhateverItIs) {
    Start(Quiz("30", "0"));
    Answer(1);
    EXPECT_TRUE(Won());
    EXPECT_EQ(quiz->results->text, "Correct Answers: 0\nWrongAnswers: 1\nBest Streak: 0");
}

// No answer is given here. Each of the three questions times out as soon as it is shown and counts
// as wrong, so the lost result stands by the time Start returns.
TEST_F(QuizPlayTest, ATimeoutOfZeroLosesEveryQuestionAtOnce) {
    Start(Quiz("0", "1"));
    EXPECT_TRUE(Lost());
    EXPECT_EQ(quiz->results->text, "Correct Answers: 0\nWrongAnswers: 3\nBest Streak: 0");
}

// After 0.6 of 1 second about 0.4 is left, which shows as 0s while the question is still open.
// Another 0.5 takes the clock past its end and moves on to the second question.
TEST_F(QuizPlayTest, TheClockRunsOutOnAnUnansweredQuestion) {
    Start(Quiz("1", "1"));
    d.Seconds(0.6);
    EXPECT_EQ(quiz->questionText->text, "One?");
    EXPECT_EQ(quiz->timeLimitText->text, "Time Left: 0s");
    d.Seconds(0.5);
    EXPECT_EQ(quiz->questionText->text, "Two?") << "the first counted as wrong";
    // The results text is kept up to date between questions, so it can be read before the game is
    // over.
    EXPECT_EQ(quiz->results->text, "Correct Answers: 0\nWrongAnswers: 1\nBest Streak: 0");
}

TEST_F(QuizPlayTest, NoQuestionsLoseAtOnce) {
    // The sheet is valid but has only its header row, so the question list is empty and Play leads
    // straight to the lost result.
    Start(Quiz("5", "1", "Question,Answer,Correct\n"));
    EXPECT_TRUE(Lost());
}

}  // namespace
