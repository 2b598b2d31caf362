#pragma once
// Named countdowns on the calendar, kept in a JSON file in the data folder and announced when
// they run out. A repeating event starts again from the moment it was found run out; one that
// does not repeat is announced once and then stays completed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"
#include "game/foundation/time_stamp.h"

namespace game {

struct TimedEvent {
    std::string eventTitle = "Event Title";
    bool repeating = true;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    bool completed = false;
    int eventStartUnix = SaturateToInt(NowUnixSeconds());  // whole seconds since 1970 UTC

    template <class V> void visit(V& v) {
        v("eventTitle", eventTitle);
        v("repeating", repeating);
        v("days", days);
        v("hours", hours);
        v("minutes", minutes);
        v("completed", completed);
        v("eventStartUnix", eventStartUnix);
    }
    std::int64_t EndUnix() const;
};

struct TimedEventsSave {
    std::vector<TimedEvent> allEvents;
    template <class V> void visit(V& v) { v("allEvents", allEvents); }
};

class TimedEventsManager : public eng::Component, public eng::Singleton<TimedEventsManager> {
public:
    using WithTimedEvent = eng::StaticEvent<const TimedEvent&>;

    // Instance (eng::Singleton): the first one created; a later one destroys its own object.
    static WithTimedEvent OnTimedEventComplete;

    static constexpr const char* kDefaultFileName = "TimeEvents";

    float eventCheckInterval = 2;
    TimedEventsSave timedEvents;
    std::string fileName;

    // The scene's list and file name are set before creation, as scene settings.
    explicit TimedEventsManager(TimedEventsSave events = {}, std::string file = kDefaultFileName)
        : timedEvents(std::move(events)), fileName(std::move(file)) {}

    void LoadTimedEvents();
    void SaveTimedEvents();
    void ResetTimedEvents();
    void CheckTimedRefresh();
    static CivilTime UnixTimeStampToDateTime(int seconds) { return CivilFromUnix(seconds); }

    // The events file: "/" + fileName when that is a plain file name, else the default name.
    std::string FilePath() const;
    // A single name with no folder part, no parent or current folder and no control characters.
    static bool IsPlainFileName(const std::string& name);

    void OnCreate() override;
    void OnAppQuit() override;
};

}  // namespace game
