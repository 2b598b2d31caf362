#pragma once
// A play run started as --debug starts it, ready and past the intro, with its debug panel at hand
// and a tap on any of the panel's controls as a player's finger gives it.
#include <gtest/gtest.h>

#include "engine/scene/ref.h"
#include "game/debug/debugger_panel.h"
#include "scenario/play_run.h"

namespace testing_support {

class Debug_Panel_Run : public Play_Run {
public:
    Debug_Panel_Run() : Play_Run(std::nullopt, Drawing::Undrawn, /*debugFlag=*/true) {
        EXPECT_TRUE(UntilReady());
        driver.Frames(3);
    }

    game::Debugger_Panel& Panel() {
        game::Debugger_Panel* p = driver.world().FindFirst<game::Debugger_Panel>(true);
        EXPECT_NE(p, nullptr) << "no debug panel in the play scene";
        return *p;
    }
    // The panel, unfolded by its DEBUG button.
    game::Debugger_Panel& Unfolded() {
        game::Debugger_Panel& p = Panel();
        if (!p.objDebugPanel->activeSelf()) Tap(p.btnDebugButtons);
        EXPECT_TRUE(p.objDebugPanel->activeSelf());
        return p;
    }
    template <class Control>
    void Tap(const eng::Ref<Control>& control) {
        ASSERT_TRUE(control) << "control not built";
        ASSERT_TRUE(driver.TapUI(control->entity()));
    }
};

}  // namespace testing_support
