#pragma once
// Reads a spreadsheet feed inside a running game, one worksheet per frame, announcing each with
// onSync (fill amount, title) before it is read, and calls back with every sheet two frames
// after the last one was read. A second Parse stops the read still running.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/sheet_feed.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/tools/gdd/worksheet.h"

namespace game {

class Sheet_Sync_Progress_Bar : public eng::Component {
public:
    using OnSync = eng::StaticEvent<float, const std::string&>;
    static OnSync onSync;

    using Callback = std::function<void(const Wrenlow::Gdd::Sheets&)>;
    using Failure = std::function<void(const std::string&)>;

    void Parse(std::shared_ptr<const eng::SheetFeed> feed, Callback callback, Failure failure);

private:
    eng::Routine Read(std::shared_ptr<const eng::SheetFeed> feed, Callback callback, Failure failure);
    eng::RoutineHandle routine;
};

}  // namespace game
