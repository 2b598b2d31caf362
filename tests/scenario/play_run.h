#pragma once
// One run of the game headless: the play scene on the shipped design data and worlds, in a data
// folder that outlives the run, with the start-up and world events noted frame by frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/render/draw_list.h"
#include "game/foundation/design_data.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/play_scene_controller.h"
#include "game/foundation/save.h"
#include "game/onboarding/cutscene.h"
#include "game/scenes/scenes.h"
#include "game/world/world_controller.h"
#include "support/driver.h"

namespace testing_support {

class Play_Run {
public:
    enum class Drawing { Undrawn, EveryFrame };
    // The game's wall clock starts at `now` (the test clock's default start when not given).
    // Frames are drawn, from the first, only when asked: a test that reads the pictures.
    // debugFlag starts it as --debug does; autoOrderFlag as --auto-order does.
    explicit Play_Run(std::optional<eng::SysTime> now = std::nullopt, Drawing drawing = Drawing::Undrawn,
                      bool debugFlag = false, bool autoOrderFlag = false) {
        if (now) driver.clock().Set(*now);
        if (drawing == Drawing::EveryFrame) driver.world().Service<eng::DrawList>();
        session->isDebugFlag = debugFlag;
        session->isAutoOrderFlag = autoOrderFlag;
        std::string error;
        session->design = game::Design_Data::Load(game::Design_Data::DefaultFolder(), error);
        if (autoOrderFlag && session->design)
            session->design->game_Settings->gameSettingData.isAutomaticOrder = true;
        game::RegisterScenes(driver.world(), session);
        Listen();
        driver.world().scenes().Load(game::kPlaySceneName);
        driver.Frames(1);  // the scene is built at the end of this frame
    }

    // Steps until the world-ready signal (at most limit frames); false if it never came. A new
    // game's intro is then skipped with a tap on its skip button, as a player would, unless the
    // run is to watch it.
    bool UntilReady(int limit = 600) {
        if (!playUnlocks)
            for (game::Unlock_List::Data& row : session->design->game_Database->unlock_List.datas) row.isUse = false;
        for (int i = 0; i < limit && !ready; ++i) driver.Frames(1);
        readyAt = driver.world().time().time;
        if (ready && !watchIntro) SkipIntro();
        return ready;
    }
    // Taps the skip button of a playing intro and waits out its tap block; false when none plays.
    bool SkipIntro() {
        game::Cutscene* intro = game::Cutscene::Of(world());
        if (!intro || !game::Cutscene::isUsing || !intro->btnSkip) return false;
        const bool tapped = driver.TapUI(intro->btnSkip->entity());
        driver.Seconds(game::Cutscene::kSkipBlockSeconds);  // the skip blocks taps for a moment
        return tapped;
    }
    game::Save& save() { return *session->save; }
    eng::World& world() { return driver.world(); }
    // The shipped tuning this run plays with; set before UntilReady for it to count from the start.
    game::GameSettingData& settings() { return session->design->game_Settings->gameSettingData; }
    std::int64_t frame() { return driver.world().time().frameCount; }
    // Game seconds since the world-ready signal (UntilReady spends a few on the intro's skip).
    double SinceReady() { return driver.world().time().time - readyAt; }
    // A new game's first day announces the miner, slowing the game until it is confirmed, and
    // gives a free miner. Unless the run plays the daily unlocks, UntilReady switches their rows
    // off, as the scenarios written before them expect.
    bool playUnlocks = false;
    bool watchIntro = false;  // UntilReady leaves a new game's intro playing
    // A new game's first tutorial runs; otherwise the run plays a player who has finished it (its
    // row is written before the intro ends), as the scenarios written before it expect.
    bool playTutorial = false;

    Driver driver;
    std::shared_ptr<game::Game_Session> session = std::make_shared<game::Game_Session>();
    std::vector<std::string> events;  // "name@frame"
    struct TimePassed {
        int seconds, hours, days, stack;
        bool isFromFocus;
    };
    std::vector<TimePassed> timePassed;
    bool ready = false;
    double readyAt = 0;

private:
    void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(frame())); }
    void Listen() {
        using game::Play_Scene_Controller;
        using game::World_Controller;
        Play_Scene_Controller::onTimePassed.Add([this](const Play_Scene_Controller::Time_Passed& t) {
            timePassed.push_back({t.secondPassed, t.hourPassed, t.dayPassed, t.totalSecondPassedStack, t.isFromFocus});
            Note("onTimePassed");
        });
        Play_Scene_Controller::onPlaySceneInitialize.Add([this] { Note("onPlaySceneInitialize"); });
        Play_Scene_Controller::onInit.Add([this] {
            Note("Play_Scene_Controller.onInit");
            game::Tutorial_Inventory& rows = save().tutorial_Inventory;
            if (!playTutorial && !rows.GetData(1)) rows.datas.push_back({1, -1, true});
        });
        Play_Scene_Controller::onFocus.Add([this] { Note("onFocus"); });
        World_Controller::onZoneSpawnDone.Add([this] { Note("onZoneSpawnDone"); });
        World_Controller::onResourcesInit.Add([this] { Note("onResourcesInit"); });
        World_Controller::onInit.Add([this] {
            ready = true;
            Note("World_Controller.onInit");
        });
    }
};

}  // namespace testing_support
