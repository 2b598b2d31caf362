/*
 * Reads the quiz's data and builds its three screens under one canvas. LoadQuiz fills a QuizData
 * from a spreadsheet folder; BuildQuizScene gives finished data to a controller on the root
 * entity. Each screen builder then stores pointers to its widgets in that controller, which is how
 * the controller reaches them. The start button and the replay button both call the controller's
 * Play.
 */
#include "game/scenes/quiz_scene.h"

#include "engine/core/log.h"
#include "engine/platform/sheet_feed.h"
#include "engine/ui/canvas.h"
#include "game/scenes/hud_widgets.h"
#include "game/tools/gdd/api.h"
#include "game/tools/gdd/sync_error.h"

namespace game {
namespace {

using namespace hud;

constexpr float kAnswerHeight = 150;
const eng::Color kBackground{0.98f, 0.94f, 0.84f, 1};

// Each screen fills the root and has a background with alpha 1, so a screen that is shown covers
// what is drawn beneath it.
eng::Entity& Screen(eng::Entity& root, const char* name) {
    eng::Entity& screen = Fill(root, name).entity();
    AddImage(screen, "", kBackground);
    return screen;
}

void BuildStartScreen(eng::Entity& root, QuizGameController& quiz) {
    eng::Entity& screen = Screen(root, "Start_Screen");
    Label(screen, "Title", {0.5f, 0.5f}, {0, 300}, {900, 200}, 96).text = "Quiz";
    eng::Button& play =
        TextButton(screen, "Play", "button_wide", "Play", {0.5f, 0.5f}, {0, -100}, {420, 150});
    // The handler captures the controller by reference. This works because the controller is a
    // component of the root, the entity that the screens and their buttons hang under.
    quiz.Listen(play.onClick, [&quiz] { quiz.Play(); });
    quiz.startScreen = &screen;
}

void BuildGameScreen(eng::Entity& root, QuizGameController& quiz) {
    eng::Entity& screen = Screen(root, "Game_Screen");
    eng::Text& question = Label(screen, "Question", {0.5f, 1}, {0, -200}, {960, 400}, 64);
    question.wrap = true;
    quiz.questionText = &question;
    quiz.timeLimitText = &Label(screen, "Time_Left", {0.5f, 1}, {0, -60}, {600, 100}, 52);
    for (int i = 0; i < kQuizAnswerSlots; ++i) {
        // A slot is 150 high with a gap of 30, so each one starts 180 below the last: the four
        // slots lie at -700, -880, -1060 and -1240, measured from the top edge.
        const float y = -700 - static_cast<float>(i) * (kAnswerHeight + 30);
        eng::Entity& slot =
            Element(screen, "Answer_" + std::to_string(i), {0.5f, 1}, {0, y}, {900, kAnswerHeight}).entity();
        AddImage(slot, "panel_frame", eng::Color::White(), true);
        eng::Image& check =
            AddImage(Element(slot, "Check", {0, 0.5f}, {30, 0}, {90, 90}).entity(), "button_blue");
        auto& toggle = slot.AddComponent<eng::Toggle>();
        toggle.checkmark = &check;
        // The toggle and its text are added in the same pass, so one index names the same answer
        // in answerButtons and answerTexts. Keep the two calls together.
        quiz.answerButtons.emplace_back(&toggle);
        quiz.answerTexts.emplace_back(
            &Label(slot, "Text", {0, 0.5f}, {150, 0}, {720, kAnswerHeight}, 52, eng::Alignment::MiddleLeft));
    }
    quiz.gameScreen = &screen;
}

void BuildResultScreen(eng::Entity& root, QuizGameController& quiz) {
    eng::Entity& screen = Screen(root, "Result_Screen");
    quiz.outcome = &Label(screen, "Outcome", {0.5f, 0.5f}, {0, 400}, {960, 160}, 72);
    eng::Text& results = Label(screen, "Results", {0.5f, 0.5f}, {0, 100}, {900, 300}, 56);
    results.wrap = true;
    quiz.results = &results;
    eng::Button& again =
        TextButton(screen, "Play_Again", "button_wide", "Play again", {0.5f, 0.5f}, {0, -250}, {480, 150});
    quiz.Listen(again.onClick, [&quiz] { quiz.Play(); });
    quiz.resultScreen = &screen;
}

}  // namespace

// Failure has two forms: Sync can return a result that is not ok, or throw a Sync_Error, which is
// logged here and turned into false. An exception of another type goes on to the caller.
bool LoadQuiz(const std::string& sheetsRoot, QuizData& data) {
    try {
        // The folder is found from sheetsRoot and the spreadsheet id that data itself reports.
        const eng::FolderSheetFeed feed(
            Wrenlow::Gdd::API::SpreadsheetFolder(sheetsRoot, data.spreadsheetId()));
        return Wrenlow::Gdd::API::Sync(data, feed).ok;
    } catch (const Wrenlow::Gdd::Sync_Error& e) {
        eng::Log::Error(std::string(Wrenlow::Gdd::API::FailurePrefix) + e.what());
        return false;
    }
}

QuizGameController& BuildQuizScene(eng::World& w, std::shared_ptr<const QuizData> data) {
    eng::Entity& root = w.CreateEntity("Quiz");
    root.AddComponent<eng::Canvas>();
    auto& quiz = root.AddComponent<QuizGameController>();
    // The data is set before the screens are built, and shared, so the caller may drop its own
    // pointer. The returned controller belongs to the root entity and lasts no longer than that.
    quiz.data = std::move(data);
    BuildStartScreen(root, quiz);
    BuildGameScreen(root, quiz);
    BuildResultScreen(root, quiz);
    return quiz;
}

}  // namespace game
