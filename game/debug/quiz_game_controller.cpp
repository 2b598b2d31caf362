/*
 * Runs a quiz as two nested routines. Play starts Game, which takes the questions in order and
 * awaits Question for each; Question polls the toggles every frame and reports through one of two
 * callbacks, which keep the score in Game's locals. The round ends on the result screen, won as
 * soon as the streak is long enough and lost when the questions run out.
 */
#include "game/debug/quiz_game_controller.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/time.h"

namespace game {

void QuizGameController::OnStart() {
    ShowScreen(Screen::Start);
}

void QuizGameController::ShowScreen(Screen shown) {
    if (startScreen) startScreen->SetActive(shown == Screen::Start);
    if (gameScreen) gameScreen->SetActive(shown == Screen::Game);
    if (resultScreen) resultScreen->SetActive(shown == Screen::Result);
}

void QuizGameController::Play() {
    ShowScreen(Screen::Game);
    // Ends a round still running, so two rounds never write to the same texts and toggles.
    StopRoutine(gameRoutine);
    gameRoutine = StartRoutine(Game());
}

void QuizGameController::Win() {
    ShowScreen(Screen::Result);
    if (outcome) outcome->text = kWinText;
}

void QuizGameController::Lose() {
    ShowScreen(Screen::Result);
    if (outcome) outcome->text = kLoseText;
}

std::string QuizGameController::ResultsText(int correctAnswers, int wrongAnswers, int bestStreak) {
    return "Correct Answers: " + std::to_string(correctAnswers) +
           "\nWrongAnswers: " + std::to_string(wrongAnswers) + "\nBest Streak: " + std::to_string(bestStreak);
}

std::string QuizGameController::TimeLeftText(float timeLeft) {
    // Rounded to the nearest second: 4.6 shows 5s and 0.4 shows 0s while time still remains.
    return "Time Left: " + std::to_string(std::lround(timeLeft)) + "s";
}

eng::Routine QuizGameController::Game() {
    int correctAnswers = 0, wrongAnswers = 0, streak = 0, bestStreak = 0;
    std::deque<QuizData::Question> queue;
    // A copy, so taking questions off the queue leaves the quiz data whole for the next round.
    // Without data the queue is empty and the round is lost at once.
    if (data) queue.assign(data->questions.begin(), data->questions.end());
    const int winningStreak = data ? data->winningStreak : 0;
    while (!queue.empty()) {
        QuizData::Question question = std::move(queue.front());
        queue.pop_front();
        // Both callbacks hold references to this routine's locals; these stay alive because the
        // routine waits for Question to finish.
        const auto correct = [&] {
            ++correctAnswers;
            ++streak;
        };
        const auto wrong = [&] {
            ++wrongAnswers;
            streak = 0;
        };
        co_await Question(std::move(question), correct, wrong);
        bestStreak = std::max(bestStreak, streak);
        if (results) results->text = ResultsText(correctAnswers, wrongAnswers, bestStreak);
        // Only answers in a row count: with a winning streak of 3, right, right, wrong, right
        // leaves the streak at 1 and the quiz goes on.
        if (streak >= winningStreak) {
            Win();
            co_return;
        }
    }
    Lose();
}

// Gives the lowest index among toggles that are visible and on, or -1 when none is. Hidden toggles
// are passed over, which keeps the index within the question's answers.
int QuizGameController::ChosenAnswer() const {
    for (std::size_t i = 0; i < answerButtons.size(); ++i)
        if (answerButtons[i] && answerButtons[i]->entity().activeInHierarchy() && answerButtons[i]->isOn())
            return static_cast<int>(i);
    return -1;
}

eng::Routine QuizGameController::Question(QuizData::Question question, std::function<void()> correctAnswer,
                                          std::function<void()> wrongAnswer) {
    if (questionText) questionText->text = question.name;
    for (std::size_t i = 0; i < answerButtons.size(); ++i) {
        const bool has = i < question.answers.size();
        if (i < answerTexts.size() && answerTexts[i])
            answerTexts[i]->text = has ? question.answers[i].name : "";
        if (!answerButtons[i]) continue;
        // Cleared so the last question's choice is not read as an answer to this one, and without
        // notifying so listeners do not take it for a tap.
        answerButtons[i]->SetIsOnWithoutNotify(false);
        answerButtons[i]->entity().SetActive(has);
    }
    float timeLeft = data ? data->answerTimeout : 0;
    // An answer is looked for before the time is reduced, once per frame. A timeout of zero skips
    // the loop and counts as wrong without a frame passing.
    while (timeLeft > 0) {
        const int chosen = ChosenAnswer();
        if (chosen >= 0) {
            if (question.answers[static_cast<std::size_t>(chosen)].correct)
                correctAnswer();
            else
                wrongAnswer();
            co_return;
        }
        if (timeLimitText) timeLimitText->text = TimeLeftText(timeLeft);
        co_await eng::NextFrame{};
        timeLeft -= eng::Time::Get().deltaTime;
    }
    // Reached only when time ran out, as an answer returns from inside the loop; so exactly one
    // callback runs per question.
    wrongAnswer();
}

}  // namespace game
