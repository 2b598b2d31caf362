/*
 * Shows, hides and fills the label over an object, logging a missing canvas or an unknown colour
 * code instead of failing.
 */
#include "game/debug/debug_text_world_canvas.h"

#include "engine/core/log.h"

namespace game {

void DebugTextWorldCanvas::TurnOnOff(bool on) {
    if (!debugCanvas) {
        Log(entity().name() + " debug canvas missing");
        return;
    }
    if (debugCanvas->activeSelf() != on) debugCanvas->SetActive(on);
}

void DebugTextWorldCanvas::DebugState(const std::string& state, int colorCode) {
    if (!isActiveAndEnabled()) return;
    if (debugText && debugText->text != state) debugText->text = state;
    // The range follows the list: with the three default colours, 0 to 2 pass, while -1 and 3 are
    // logged.
    if (colorCode < 0 || colorCode >= static_cast<int>(debugColors.size())) {
        Log(entity().name() + " debug color out of range.");
        return;
    }
    for (const eng::Ref<eng::Image>& image : debugbackground)
        if (image) image->color = debugColors[static_cast<std::size_t>(colorCode)];
}

void DebugTextWorldCanvas::Log(std::string_view s) {
    eng::Log::Info(std::string(kLogPrefix) + std::string(s));
}

}  // namespace game
