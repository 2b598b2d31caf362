/*
 * Keeps a list of calendar countdowns, polls them and announces those that have run out. On
 * creation the first instance registers itself, loads the list, checks it at once and then checks
 * again every eventCheckInterval. A check changes the list in memory without writing it; the file
 * is written at quit, or on loading when no usable text was found.
 */
#include "game/foundation/timed_events_manager.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

TimedEventsManager::WithTimedEvent TimedEventsManager::OnTimedEventComplete;

std::int64_t TimedEvent::EndUnix() const {
    // Widened before multiplying: 24856 days is 2147558400 seconds, already past a 32-bit int.
    return static_cast<std::int64_t>(eventStartUnix) + std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 +
           std::int64_t{minutes} * 60;
}

bool TimedEventsManager::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Unsigned, so bytes of 0x80 and above don't turn negative and fail the control character
    // test.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

std::string TimedEventsManager::FilePath() const {
    if (IsPlainFileName(fileName)) return "/" + fileName;
    eng::Log::Error("TimedEventsManager >> '" + fileName + "' is no plain file name; using '" + kDefaultFileName + "'");
    return std::string("/") + kDefaultFileName;
}

void TimedEventsManager::OnCreate() {
    // A duplicate leaves before it registers, loads or starts a timer.
    if (Get()) {
        world().Destroy(entity());
        return;
    }
    SetInstance();
    world().KeepOnLoad(entity());
    LoadTimedEvents();
    CheckTimedRefresh();
    CallRepeating("CheckTimedRefresh", eventCheckInterval, eventCheckInterval, [this] { CheckTimedRefresh(); });
}

void TimedEventsManager::OnAppQuit() {
    if (Get() == this) SaveTimedEvents();
}

void TimedEventsManager::LoadTimedEvents() {
    const std::string path = FilePath();
    eng::Files& files = eng::Files::Current();
    std::optional<std::string> text = files.ReadText(path);
    // Parsed into a separate list, so a failed read leaves the scene's events whole for the reset
    // below.
    TimedEventsSave loaded;
    // Something there that reads as nothing (a folder, a FIFO) is as damaged as a bad text.
    eng::json::ReadStatus st;
    if (text)
        st = eng::json::ReadOverwrite(*text, loaded);
    else if (files.Exists(path))
        st = {false, "not a file"};
    if (!st) {
        // The scene's list stands in for a damaged file, which is kept aside for a look.
        eng::Log::Error("TimedEventsManager >> " + path + " is damaged (" + st.error +
                        "); starting the events anew");
        // Must come before the save below, which writes to the same path.
        files.KeepAside(path);
    }
    if (!text || !st) {
        ResetTimedEvents();
        SaveTimedEvents();
        return;
    }
    timedEvents = std::move(loaded);
}

void TimedEventsManager::SaveTimedEvents() { eng::Files::Current().WriteText(FilePath(), eng::json::Write(timedEvents)); }

void TimedEventsManager::ResetTimedEvents() {
    const int now = SaturateToInt(NowUnixSeconds());
    for (TimedEvent& e : timedEvents.allEvents) e.eventStartUnix = now;
}

void TimedEventsManager::CheckTimedRefresh() {
    const std::int64_t now = NowUnixSeconds();
    for (std::size_t i = 0; i < timedEvents.allEvents.size(); ++i) {
        TimedEvent& e = timedEvents.allEvents[i];
        // The end second itself still counts as running: start 1000 with one minute ends at 1060
        // and is announced from 1061.
        if (now <= e.EndUnix()) continue;
        if (!e.completed) {
            // Marked before announcing, so a listener that checks again sees it done.
            if (!e.repeating) e.completed = true;
            const TimedEvent announced = e;  // a listener may change the list
            OnTimedEventComplete.Invoke(announced);
        }
        // The listener may have shrunk or reallocated the list, so e may dangle; index again after
        // a bounds check.
        if (i < timedEvents.allEvents.size() && timedEvents.allEvents[i].repeating) {
            // Restarts from now, not from the old end, so an hourly event found five hours late is
            // announced once.
            timedEvents.allEvents[i].eventStartUnix = SaturateToInt(now);
            timedEvents.allEvents[i].completed = false;
        }
    }
}

}  // namespace game
