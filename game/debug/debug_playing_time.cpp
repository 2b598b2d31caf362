/*
 * Rewrites the label at each update from the shared playing-time counter, so a total that was
 * reset or restored shows without further notice.
 */
#include "game/debug/debug_playing_time.h"

#include "game/foundation/debugger.h"
#include "game/foundation/get_timer_by_second.h"

namespace game::DebugMode {

std::string Debug_PlayingTime::Text(float totalSeconds) {
    return "Playing Time: " + Get_Timer_By_Second::GetTimeSpanBySecond(totalSeconds);
}

void Debug_PlayingTime::OnUpdate() {
    if (text) text->text = Text(Debugger::totalSeconds.get());
}

}  // namespace game::DebugMode
