#pragma once
// Device-wide play statistics kept in the stored preferences: the date of the first start, the
// end of the last session and the number of sessions, plus the playing time of this run. Dates
// are local date-times in the save's stamp text. A relaunch within 30 minutes of the last quit
// continues the same session.
#include <cstdint>
#include <string>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"

namespace game {

class PlayTimeTracker : public eng::Component, public eng::Singleton<PlayTimeTracker> {
public:
    // Instance (eng::Singleton): the first one created; a later one destroys its own object.
    // Local date-times as whole seconds of the local calendar since 1970.
    static eng::Static<std::int64_t> startDate;
    static eng::Static<std::int64_t> today;
    static eng::Static<std::int64_t> lastSessionEndTime;

    float timePlaying = 0;  // unscaled seconds of this run
    int cachedSessionCount = 0;
    int cachedDayPassed = 0;

    static constexpr const char* kDateInitializedKey = "DateInitialized";
    static constexpr const char* kLastSessionEndTimeKey = "LastSessionEndTime";
    static constexpr const char* kSessionCountKey = "SessionCountInitialized";
    static constexpr int kSessionGapMinutes = 30;

    static int GetSessionCount();
    static int GetMinutePassed();
    static std::string GetDaysPassed();

    void SetStartDate();
    void SetSessionCount();
    static void SetLastSessionEnd();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppQuit() override;
};

}  // namespace game
