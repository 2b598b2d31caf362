// Saved in the middle of a run, reloaded into a new world and scene, and played on: the save and
// the map's nodes at the end match those of the same run played without the break, idle or with
// a tree half cut and another felled before the break.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/files.h"
#include "game/foundation/save.h"
#include "game/world/object_resources.h"
#include "scenario/map_work.h"
#include "scenario/play_run.h"
#include "support/live_frames.h"
#include "support/log_capture.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::LiveSeconds;
using testing_support::Play_Run;
using testing_support::SaveRecords;

constexpr double kBefore = 10, kAfter = 5;

// damage, alive, sprite state, cleaned
using Node_State = std::tuple<float, bool, int, bool>;

struct Outcome {
    SaveRecords save;
    std::map<std::string, Node_State> nodes;  // by save key
};

Outcome QuitAndRead(Play_Run& run, testing_support::TempDataFolder& folder) {
    run.driver.Quit();
    run.driver.Frames(1);
    Outcome out;
    for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>())
        out.nodes[node->m_UID()] = {node->m_Damage(), node->m_IsAlive(), node->m_CurrentSpriteSector(), node->m_IsClean()};
    out.save = testing_support::Flatten(folder.files().ReadText(game::Save::kSaveFile).value_or(""));
    return out;
}

Outcome Uninterrupted() {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Play_Run run;
    EXPECT_TRUE(run.UntilReady());
    testing_support::CutTwoTrees(run);
    LiveSeconds(run.driver, kBefore + kAfter);
    return QuitAndRead(run, folder);
}

enum class Break { Quit, PausedThenKilled };

Outcome Reloaded(Break how) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    eng::SysTime leftAt;
    {
        Play_Run run;
        EXPECT_TRUE(run.UntilReady());
        testing_support::CutTwoTrees(run);
        LiveSeconds(run.driver, kBefore);
        if (how == Break::Quit) run.driver.Quit();
        else run.driver.Pause();
        run.driver.Frames(1);
        leftAt = run.driver.clock().UtcNow();
    }
    Play_Run run(leftAt);
    EXPECT_TRUE(run.UntilReady());
    LiveSeconds(run.driver, kAfter);
    return QuitAndRead(run, folder);
}

// Compared: every record of the save but its time stamps (the start of play moves to the
// restart), the login count (the restart is one more login), the save count (the break is one
// more save), the pickups lying on the map (every start empties them) and the pixels of the fog
// tiles' masks (a walker clears the fog at points along its way, and a restart moves those points:
// which tiles hold a mask is still compared), and every node's damage, life, state shown and
// cleaning.
bool NotCompared(const std::string& path) {
    return path.rfind("/save_Time_Inventory/dt", 0) == 0 || path == "/loginCount" || path == "/saveCount" ||
           path.rfind("/datas/0/resources_Drop_Inventory/", 0) == 0 ||
           path.rfind("/datas/0/fog_Of_War_Inventory/fowSaveDatas/_values/", 0) == 0;
}

TEST(RoundTripTest, AReloadInTheMiddleOfWorkEndsWithTheSaveAndMapOfTheRunWithoutIt) {
    const Outcome straight = Uninterrupted();
    ASSERT_FALSE(straight.save.empty());
    ASSERT_FALSE(straight.nodes.empty());
    ASSERT_TRUE(straight.save.count("/datas/0/stump_Inventory/datas/0/uid"));  // the felled tree
    for (Break how : {Break::Quit, Break::PausedThenKilled}) {
        const char* name = how == Break::Quit ? "quit" : "killed";
        const Outcome reloaded = Reloaded(how);
        ASSERT_FALSE(reloaded.save.empty());
        for (const std::string& d : testing_support::Differences(straight.save, reloaded.save, NotCompared))
            ADD_FAILURE() << name << ": " << d;
        EXPECT_EQ(std::stoi(reloaded.save.at("/loginCount")), std::stoi(straight.save.at("/loginCount")) + 1);
        EXPECT_EQ(reloaded.nodes, straight.nodes) << name;
    }
}

}  // namespace
