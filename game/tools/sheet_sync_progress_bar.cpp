/*
 * Reads a feed's worksheets in a coroutine that gives the frame back after each one, then reports
 * through either the callback or the failure function. Parse starts it and keeps its handle, so
 * that a later Parse can stop it.
 */
#include "game/tools/sheet_sync_progress_bar.h"

#include "game/tools/gdd/api.h"

namespace game {

Sheet_Sync_Progress_Bar::OnSync Sheet_Sync_Progress_Bar::onSync;

void Sheet_Sync_Progress_Bar::Parse(std::shared_ptr<const eng::SheetFeed> feed, Callback callback, Failure failure) {
    StopRoutine(routine);
    routine = StartRoutine(Read(std::move(feed), std::move(callback), std::move(failure)));
}

eng::Routine Sheet_Sync_Progress_Bar::Read(std::shared_ptr<const eng::SheetFeed> feed, Callback callback, Failure failure) {
    using Wrenlow::Gdd::API;
    // Carries the first error out of the catch blocks as text: it ends the loop, skips the last
    // wait and picks failure over callback at the end.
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
        // With 4 sheets the bar shows 0.25 before the first read and 1.0 before the last, so a
        // full bar does not yet mean that the callback has run.
        onSync.Invoke(static_cast<float>(i + 1) / static_cast<float>(count), title);
        try {
            sheets.emplace(title, API::ReadSheet(*feed, i));
        } catch (const Wrenlow::Gdd::Sync_Error& e) {
            error = e.what();
            break;
        }
        co_await eng::NextFrame{};
    }
    if (error.empty()) co_await eng::NextFrame{};
    if (error.empty()) callback(sheets);
    else failure(std::string(API::FailurePrefix) + error);
}

}  // namespace game
