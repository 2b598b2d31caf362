#pragma once
// A sample of the spreadsheet reader outside the design import: a quiz read from a spreadsheet
// of its own, a "Settings" sheet (Name, Value: AnswerTimeout, WinningStreak) and a "Questions"
// sheet (Question, Answer, Correct: a row with a question and the rows below it without one are
// its answers, in order).
#include <string>
#include <vector>

#include "game/tools/gdd/worksheet.h"

namespace game {

class QuizData : public Wrenlow::Gdd::Worksheet {
  public:
    struct Answer {
        std::string name;
        bool correct = false;
    };
    struct Question {
        std::string name;
        std::vector<Answer> answers;
    };

    static constexpr const char* kSpreadsheetId = "quiz";

    float answerTimeout = 0;  // seconds per question
    int winningStreak = 0;    // correct answers in a row that win
    std::vector<Question> questions;

    QuizData() { draumSheet = kSpreadsheetId; }

    // Throws Sync_Error for a missing sheet, column or settings row, or a cell of the wrong kind.
    void Parse(const Wrenlow::Gdd::Sheets& sheets) override;
    void ParseSettings(const Wrenlow::Gdd::Sheet& sheet);
    void ParseQuestions(const Wrenlow::Gdd::Sheet& sheet);
};

}  // namespace game
