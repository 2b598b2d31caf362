#pragma once
// What the away-income panel announces and answers, owned down here so that the King's tap and
// look and the coin flies need not include the visitors. Passive_Income_Panel derives it and sets
// the two hooks while it exists; unset, the King's tap collects the floor as if no pile waited.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "game/presentation/king_tap_events.h"

namespace game {

struct Passive_Income_Panel_Events {
    using OnPileChange = eng::StaticEvent<bool>;                  // isShow
    using OnWatchAds = eng::StaticEvent<const std::string&>;      // the video's placement
    using OnCollectableFly = King_Tap_Events::OnCollectableFly;

    static OnPileChange onPileChange;          // the away income's pile on the King shows or goes
    static OnWatchAds onWatchAds;              // "doubleIdleResource" after a watched video
    static OnCollectableFly onFlySpecificIcon;  // the collected income, flown from the King

    // Whether an away income waits on the King, and opening its panel.
    static eng::Static<std::function<bool()>> pileShown;
    static eng::Static<std::function<void()>> openPanel;

    static bool IsShowPile() { return pileShown.get() && pileShown.get()(); }
    static void OpenPanel() {
        if (openPanel.get()) openPanel.get()();
    }
};

}  // namespace game
