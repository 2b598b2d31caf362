#pragma once
// Where the tutorial stands, owned by the layers that read it: the request bubble and panel check
// it, and the tutorial (which sits above them) writes it and raises the panel's hints.
// The feature hints' entry points live here too, so the bubbles, panels and places below the
// tutorial can call them: each keeps its save field (a hint is asked for at most once per save)
// and asks the tutorial to point the finger after its wait. Tutorial derives this, so
// `Tutorial::OnTutorialWorker` names the same call.
#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"

namespace game {

struct Save;

struct Tutorial_State {
    using NoArg = eng::StaticEvent<>;
    using OnTapHintRequest = eng::StaticEvent<eng::Vec3>;
    static constexpr int kFirstTutorial = 1;

    static eng::Static<int> id;                      // the running tutorial, 1 for the first
    static eng::Static<int> tutorialProgress;        // its step
    static eng::Static<bool> isDone;                 // the first tutorial is finished
    static eng::Static<eng::Vec3> lastHintPosition;       // the last newcomer's bubble
    static eng::Static<eng::Vec3> lastGroupHintPosition;  // the last group's request bubble
    static eng::Static<bool> isTutorialWorkerOn;     // a feature hint is pending or shown

    static OnTapHintRequest onTapHintRequest;  // the finger points at pos
    static NoArg onTapHintHide;
    static NoArg onShowNewWorkerTutorialInPanel;
    static NoArg onShowActionTutorialInPanel;
    static NoArg onTutorialDone;

    // The first tutorial's opening steps, when the player may tap only where it points.
    static bool IsFirstTutorialOpening(int lastStep) {
        return id.get() == kFirstTutorial && tutorialProgress.get() <= lastStep && !isDone.get();
    }
    // The first tutorial runs and is not finished (no tutorial has run: false).
    static bool IsFirstTutorialRunning() { return id.get() == kFirstTutorial && !isDone.get(); }

    // --- feature hints ---

    enum class TutorialType { None = 0, Explorer = 1, TreasureHole = 2, Wiseman = 3 };
    // Hint types of OnTutorialWorker.
    static constexpr int kHintExplorer = 1;
    static constexpr int kHintWiseman = 2;
    static constexpr int kHintStarterPack = 3;
    static constexpr int kHintDailyman = 4;
    static constexpr int kHintWisemanHealer = 5;
    static constexpr int kHintWisemanSpeed = 6;

    // Where a place's hint points once it falls due; none when the place is not there (no
    // museum, no revealed treasure hole whose artifact is still to find).
    using HintPlace = std::function<std::optional<eng::Vec3>()>;
    using OnFeatureHint = eng::StaticEvent<eng::Vec3, int>;
    using OnPlaceHint = eng::StaticEvent<const HintPlace&>;
    static OnFeatureHint onFeatureHintDue;       // the tutorial waits, tests the type, points
    static OnPlaceHint onMuseumHintDue;          // the museum's take-down bubble
    static OnPlaceHint onTreasureHoleHintDue;    // the first treasure hole to explore

    // A visitor's hint at pos; ignored while another feature hint is pending or shown.
    static void OnTutorialWorker(eng::Vec3 pos, int type);
    // The offer visitor's bubble (tutPos is the bubble's place): once per save.
    static void OnIAPMerchantTutorial(eng::Vec3 tutPos);
    static void OnOpenIAPStarterPanel();
    static void OnListenWiseman();
    // The museum, once the explorer feature is unlocked and an explorer is hired.
    static void OnExplorerHired(const HintPlace& takedownBubble);
    static void OnExplorerReadyToBuildMuseum(const HintPlace& takedownBubble);
    // The museum, once unlocked: the treasure-hole hint follows.
    static void OnMuseumReady(const HintPlace& firstTreasureHole);
    static void OnMuseumReadyToCollectArtifact(const HintPlace& firstTreasureHole);
    static void OnGettingFirstTreasure();
    // Whether a panel shows its own hint; TreasureHole answers true once.
    static bool IsTutorialCanShow(bool conditionMet, TutorialType tutorialType);
    static void OnTutorialPanelClose() { onTapHintHide.Invoke(); }
    // The test a visitor's hint passes when its wait is over (the feature not used meanwhile).
    static bool IsFeatureHintStillDue(const Save& save, int type);

    // The save fields, by the values they take.
    static constexpr int kExplorerHired = 2;
    static constexpr int kExplorerMuseumReady = 3;
    static constexpr int kExplorerTreasureHint = 4;
    static constexpr int kExplorerTreasureHintInPanel = 5;
    static constexpr int kExplorerFirstTreasure = 6;
    static constexpr int kHintAsked = 1;
    static constexpr int kHintDone = 2;
};

}  // namespace game
