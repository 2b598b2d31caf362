// Drawing is for the eyes only: a seeded stretch of automatic play from a new game (hires, work,
// deliveries and the first day's feature) leaves the same save whether every frame was drawn or
// none was, the four time stamps of the time record aside.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 77;
constexpr double kSpan = 600;  // game seconds after world-ready

struct Stretch {
    std::string save;
    std::size_t drawnCommands = 0;  // on the last frame
    int hired = 0;
    int wood = 0;
    std::vector<std::string> unlocked;
};

Stretch Play(Play_Run::Drawing drawing) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    eng::Random::Global().Seed(kSeed);
    Stretch out;
    {
        Play_Run run(std::nullopt, drawing);
        run.settings().isAutomaticOrder = true;
        run.playUnlocks = true;
        EXPECT_TRUE(run.UntilReady());
        run.driver.Seconds(kSpan);
        eng::DrawList* list = run.driver.world().FindService<eng::DrawList>();
        out.drawnCommands = list ? list->world().size() + list->overlay().size() : 0;
        const game::Save_Data& world = *run.save().GetWorldData();
        out.hired = world.save_Workers.GetWorkerCount();
        out.wood = world.inventory.GetStorageAmount(game::Currency_Type::Wood);
        out.unlocked = run.save().unlockedFeatures;
        run.driver.Quit();
        run.driver.Frames(1);
    }
    out.save = folder.files().ReadText(game::Save::kSaveFile).value_or("");
    return out;
}

TEST(SameGameTest, AStretchPlayedUndrawnLeavesTheSaveOfTheSameStretchDrawn) {
    const Stretch undrawn = Play(Play_Run::Drawing::Undrawn);
    const Stretch drawn = Play(Play_Run::Drawing::EveryFrame);

    EXPECT_EQ(undrawn.drawnCommands, 0u) << "nobody looks, so nothing is drawn";
    EXPECT_GT(drawn.drawnCommands, 0u);
    // The stretch plays what a game is made of.
    EXPECT_GT(undrawn.hired, 0);
    EXPECT_GT(undrawn.wood, 0) << "wood was delivered into storage";
    EXPECT_EQ(undrawn.unlocked, std::vector<std::string>{"miner"});

    const auto a = testing_support::Flatten(undrawn.save), b = testing_support::Flatten(drawn.save);
    ASSERT_FALSE(a.empty());
    const auto stamp = [](const std::string& path) { return path.rfind("/save_Time_Inventory/dtOn", 0) == 0; };
    for (const std::string& d : testing_support::Differences(a, b, stamp)) ADD_FAILURE() << "save differs at " << d;
}

}  // namespace
