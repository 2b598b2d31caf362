/*
 * Fills the quiz's settings and questions from already loaded sheets, settings first; a sheet that
 * is missing stops the parse by throwing.
 */
#include "game/debug/quiz_data.h"

#include "game/tools/design_sheet_readers.h"

namespace game {

using namespace design_sheets;

void QuizData::Parse(const Sheets& sheets) {
    ParseSettings(Need(sheets, "Settings"));
    ParseQuestions(Need(sheets, "Questions"));
}

void QuizData::ParseSettings(const Sheet& sheet) {
    answerTimeout = KeyedRow(sheet, "Name", "AnswerTimeout").ParseFloat("Value", 0);
    winningStreak = KeyedRow(sheet, "Name", "WinningStreak").ParseInt("Value", 0);
}

void QuizData::ParseQuestions(const Sheet& sheet) {
    // Parsing again replaces the old questions instead of adding to them.
    questions.clear();
    for (const Block& block : Wrenlow::Gdd::BlockExtensions::GetBlocks(sheet, "Question")) {
        Question q;
        q.name = block.ParseString("Question");
        // The row that names the question also carries its first answer, so the loop takes in
        // every row of the block.
        for (const Row& row : block)
            q.answers.push_back({row.ParseString("Answer"), row.ParseBool("Correct")});
        questions.push_back(std::move(q));
    }
}

}  // namespace game
