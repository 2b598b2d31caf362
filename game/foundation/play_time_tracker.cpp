/*
 * Keeps play statistics across runs by storing local dates and a session counter in the
 * preferences. Start-up loads or creates the first date, then decides from the last quit whether a
 * new session begins, then derives the days passed. Quitting stamps the session end that the next
 * start-up compares against. The dates are shared statics, so the static getters depend on
 * start-up having filled them.
 */
#include "game/foundation/play_time_tracker.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/prefs.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/time_stamp.h"

namespace game {
namespace {

std::int64_t LocalNow() { return NowUnixSeconds() + eng::WallClock::Current().LocalOffsetSeconds(); }

// Empty both for a missing key and for text that does not parse; callers that must tell the two
// apart check HasKey themselves.
std::optional<std::int64_t> StoredDate(const char* key) {
    eng::Prefs& prefs = eng::Prefs::Current();
    if (!prefs.HasKey(key)) return std::nullopt;
    return ParseStamp(prefs.GetString(key));
}

}  // namespace

eng::Static<std::int64_t> PlayTimeTracker::startDate{0};
eng::Static<std::int64_t> PlayTimeTracker::today{0};
eng::Static<std::int64_t> PlayTimeTracker::lastSessionEndTime{0};

void PlayTimeTracker::OnCreate() {
    if (Get()) {
        world().Destroy(entity());
        return;
    }
    SetInstance();
    world().KeepOnLoad(entity());
}

void PlayTimeTracker::OnStart() {
    // A duplicate object must not count a session or rewrite the stored dates.
    if (Get() != this) return;
    SetStartDate();
    SetSessionCount();
    // Needs startDate, so it comes after SetStartDate.
    cachedDayPassed = std::stoi(GetDaysPassed());
}

void PlayTimeTracker::OnUpdate() { timePlaying += eng::Time::Get().unscaledDeltaTime; }

void PlayTimeTracker::OnAppQuit() {
    if (Get() != this) return;
    SetLastSessionEnd();
    eng::Prefs::Current().Flush();
}

void PlayTimeTracker::SetStartDate() {
    if (auto stored = StoredDate(kDateInitializedKey)) {
        startDate = *stored;
        return;
    }
    startDate = LocalNow();
    eng::Prefs::Current().SetString(kDateInitializedKey, FormatStamp(startDate));
}

void PlayTimeTracker::SetSessionCount() {
    eng::Prefs& prefs = eng::Prefs::Current();
    const bool hasLastEnd = prefs.HasKey(kLastSessionEndTimeKey);
    std::optional<std::int64_t> lastEnd = StoredDate(kLastSessionEndTimeKey);
    if (hasLastEnd && !lastEnd)
        eng::Log::Warning("PlayTimeTracker >> the stored last session end '" + prefs.GetString(kLastSessionEndTimeKey) +
                          "' is unreadable; a new session begins");
    if (lastEnd) lastSessionEndTime = *lastEnd;
    int count = 1;
    if (prefs.HasKey(kSessionCountKey)) {
        // Tested before SetLastSessionEnd, which would overwrite the time compared here. Whole
        // minutes count: 29 min 59 s gives 29 and continues the session, 30 min starts a new one.
        if (lastEnd && GetMinutePassed() < kSessionGapMinutes) return;  // the same session goes on
        SetLastSessionEnd();
        const int stored = prefs.GetInt(kSessionCountKey);
        // A stored 4 becomes 5; a negative count is treated as 0 and becomes 1.
        count = stored < INT_MAX ? std::max(stored, 0) + 1 : INT_MAX;  // stays at the top, never wraps
    }
    cachedSessionCount = count;
    prefs.SetInt(kSessionCountKey, count);
}

void PlayTimeTracker::SetLastSessionEnd() {
    lastSessionEndTime = LocalNow();
    eng::Prefs::Current().SetString(kLastSessionEndTimeKey, FormatStamp(lastSessionEndTime));
}

int PlayTimeTracker::GetSessionCount() { return eng::Prefs::Current().GetInt(kSessionCountKey, 0); }

int PlayTimeTracker::GetMinutePassed() { return SaturateToInt((LocalNow() - lastSessionEndTime) / 60); }

std::string PlayTimeTracker::GetDaysPassed() {
    today = LocalNow();
    // Rounded to the nearest day, not cut off: 11 hours give 0, 12 hours give 1, 36 hours give 2.
    const double days = static_cast<double>(today - startDate) / 86400.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::round(days) + 0.0);  // + 0.0: no "-0"
    return buf;
}

}  // namespace game
