#pragma once
// Plays the quiz: the questions in order, each against the clock, until the streak of correct
// answers reaches the winning streak (won) or the questions run out (lost). An answer is a
// toggle switched on; the time running out counts as a wrong answer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/debug/quiz_data.h"

namespace game {

class QuizGameController : public eng::Component {
  public:
    static constexpr const char* kWinText = "Congratulations! You Win.";
    static constexpr const char* kLoseText = "Game Over. Try Again?";

    std::shared_ptr<const QuizData> data;
    eng::Ref<eng::Entity> startScreen, gameScreen, resultScreen;
    eng::Ref<eng::Text> questionText, timeLimitText, outcome, results;
    // Paired by position: the answer shown and the toggle that picks it.
    std::vector<eng::Ref<eng::Text>> answerTexts;
    std::vector<eng::Ref<eng::Toggle>> answerButtons;

    void OnStart() override;
    // The start button's (and the result screen's) answer: a new game from the first question.
    void Play();
    void Win();
    void Lose();

    // "Correct Answers: 2\nWrongAnswers: 1\nBest Streak: 2"
    static std::string ResultsText(int correctAnswers, int wrongAnswers, int bestStreak);
    // "Time Left: 7s", the seconds rounded.
    static std::string TimeLeftText(float timeLeft);

  private:
    eng::Routine Game();
    // A slot without an answer is hidden, so a question with fewer answers than slots still plays.
    eng::Routine Question(QuizData::Question question, std::function<void()> correctAnswer,
                          std::function<void()> wrongAnswer);
    enum class Screen { Start, Game, Result };
    void ShowScreen(Screen shown);
    // The position of the first toggle switched on, or -1.
    int ChosenAnswer() const;

    eng::RoutineHandle gameRoutine;
};

}  // namespace game
