#pragma once
// Where the tutorial stands, kept below everything that reads it: the request bubble and panel
// check it, and the tutorial (which sits above them) writes it and raises the panel's hints.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"

namespace game {

struct Tutorial_Events {
    using NoArg = eng::StaticEvent<>;
    static constexpr int kFirstTutorial = 1;

    static eng::Static<int> id;                      // the running tutorial, 1 for the first
    static eng::Static<int> tutorialProgress;        // its step
    static eng::Static<bool> isDone;                 // the first tutorial is finished
    static eng::Static<eng::Vec3> lastHintPosition;  // where the tap hint points next
    static eng::Static<bool> isTutorialWorkerOn;     // the tutorial's worker hint is up

    static NoArg onShowNewWorkerTutorialInPanel;
    static NoArg onShowActionTutorialInPanel;
    static NoArg onTutorialDone;

    // The first tutorial's opening steps, when the player may tap only where it points.
    static bool IsFirstTutorialOpening(int lastStep) {
        return id.get() == kFirstTutorial && tutorialProgress.get() <= lastStep && !isDone.get();
    }
    // The first tutorial runs and is not finished (no tutorial has run: false).
    static bool IsFirstTutorialRunning() { return id.get() == kFirstTutorial && !isDone.get(); }
};

}  // namespace game
