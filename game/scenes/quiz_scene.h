#pragma once
// The quiz sample's own scene, built in code: a start screen, a game screen with the question,
// the time left and four answers, and a result screen. Nothing in the game opens it.
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "game/debug/quiz_data.h"
#include "game/debug/quiz_game_controller.h"

namespace game {

inline constexpr int kQuizAnswerSlots = 4;

// Reads the quiz from its spreadsheet under sheetsRoot; false with the failure logged (and
// `data` as far as it was read) when it cannot be read.
bool LoadQuiz(const std::string& sheetsRoot, QuizData& data);
// Builds the scene in w over data and returns its controller.
QuizGameController& BuildQuizScene(eng::World& w, std::shared_ptr<const QuizData> data);

}  // namespace game
