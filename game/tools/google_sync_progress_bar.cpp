/*
 * Reads a feed one worksheet per frame in a routine, announcing progress through onSync. It ends
 * by calling either callback with all the sheets or failure with the prefixed reason.
 */
#include "game/tools/google_sync_progress_bar.h"

#include "game/tools/gdd/api.h"

namespace game {

GoogleSyncProgressBar::OnSync GoogleSyncProgressBar::onSync;

void GoogleSyncProgressBar::Parse(std::shared_ptr<const eng::SheetFeed> feed, Callback callback, Failure failure) {
    // A new Parse replaces a reading that is still under way.
    StopRoutine(routine);
    routine = StartRoutine(Read(std::move(feed), std::move(callback), std::move(failure)));
}

// The parameters are taken by value so that the coroutine owns them; references could dangle once
// it is suspended.
eng::Routine GoogleSyncProgressBar::Read(std::shared_ptr<const eng::SheetFeed> feed, Callback callback, Failure failure) {
    using Wrenlow::Gdd::API;
    std::string error;
    Wrenlow::Gdd::Sheets sheets;
    try {
        API::CheckFeed(*feed);
    } catch (const Wrenlow::Gdd::Sync_Error& e) {
        error = e.what();
    }
    const std::size_t count = feed->Titles().size();
    for (std::size_t i = 0; error.empty() && i < count; ++i) {
        const std::string& title = feed->Titles()[i];
        // Announced before the sheet is read: with 4 sheets the values are 0.25, 0.5, 0.75 and 1,
        // and 1 comes while the last is still unread.
        onSync.Invoke(static_cast<float>(i + 1) / static_cast<float>(count), title);
        try {
            sheets.emplace(title, API::ReadSheet(*feed, i));
        } catch (const Wrenlow::Gdd::Sync_Error& e) {
            error = e.what();
            // Leaves without waiting a frame, so the failure is reported at once.
            break;
        }
        co_await eng::NextFrame{};
    }
    if (error.empty()) co_await eng::NextFrame{};
    if (error.empty()) callback(sheets);
    else failure(std::string(API::FailurePrefix) + error);
}

}  // namespace game
