// Damage that still parses: a world index past the game's worlds, a world list emptied. The game
// plays the world the player built, saves it, and a good backup is not lost to the damaged file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/json.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

// A first run to the world-ready signal with gems to tell the save apart, then a quit.
eng::Json FirstRunSave(testing_support::TempDataFolder& folder) {
    {
        Play_Run run;
        EXPECT_TRUE(run.UntilReady());
        run.save().gem = 5;
        run.driver.Quit();
        run.driver.Frames(1);
    }
    return eng::Json::parse(folder.files().ReadText(game::Save::kSaveFile).value_or(""), nullptr, false);
}

eng::Json SavedFile(testing_support::TempDataFolder& folder, const char* file) {
    return eng::Json::parse(folder.files().ReadText(file).value_or(""), nullptr, false);
}

TEST(ReadableDamage, AWorldIndexPastTheGamesWorldsPlaysTheSavedWorldAndSavesIt) {
    struct Case {
        const char* name;
        bool keepTheRest;  // the save as written, with only the index changed; else the index alone
    } cases[] = {{"world 7 in a whole save", true}, {"world 3 alone", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDataFolder folder;
        eng::Json saved = FirstRunSave(folder);
        ASSERT_TRUE(saved.is_object());
        if (!c.keepTheRest) saved = eng::Json::object();
        saved["currentWorld"] = c.keepTheRest ? 7 : 3;
        ASSERT_TRUE(folder.files().WriteText(game::Save::kSaveFile, eng::json::Dump(saved) + "\n"));
        testing_support::LogCapture log;
        {
            Play_Run run;
            ASSERT_TRUE(run.UntilReady());
            EXPECT_EQ(run.save().currentWorld, 0);
            EXPECT_EQ(run.save().datas.size(), 1u);  // no record made for a world the game lacks
            EXPECT_EQ(run.save().gem, c.keepTheRest ? 5 : 0);
            EXPECT_TRUE(log.Contains("is no world of the game; world 0 is played"));
            run.driver.Quit();
            run.driver.Frames(1);
        }
        const eng::Json after = SavedFile(folder, game::Save::kSaveFile);
        EXPECT_EQ(after["currentWorld"], 0);
        EXPECT_EQ(after["datas"].size(), 1u);
    }
}

// The normal file written last, its world list emptied: the backup's world is played (here told
// by a zone count no new world has), and the emptied file is kept aside, not written over.
TEST(ReadableDamage, AnEmptiedWorldListLosesToTheBackupThatHoldsTheWorld) {
    testing_support::TempDataFolder folder;
    eng::Json saved = FirstRunSave(folder);
    ASSERT_TRUE(saved.is_object());
    saved["datas"][0]["lastEnabledZone"] = 6;
    ASSERT_TRUE(folder.files().WriteText(game::Save::kBackupFile, eng::json::Dump(saved) + "\n"));
    saved["datas"] = eng::Json::array();
    saved["saveCount"] = saved["saveCount"].get<std::int64_t>() + 1;
    const std::string emptied = eng::json::Dump(saved) + "\n";
    ASSERT_TRUE(folder.files().WriteText(game::Save::kSaveFile, emptied));
    testing_support::LogCapture log;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        ASSERT_EQ(run.save().datas.size(), 1u);
        EXPECT_EQ(run.save().datas[0].lastEnabledZone, 6);
        EXPECT_EQ(run.save().gem, 5);
        EXPECT_TRUE(log.Contains("no record of world 0, which the other save holds"));
        run.driver.Quit();
        run.driver.Frames(1);
    }
    EXPECT_EQ(folder.TextsStartingWith("vlm.damaged-"), std::vector<std::string>{emptied});
    EXPECT_EQ(SavedFile(folder, game::Save::kSaveFile)["datas"][0]["lastEnabledZone"], 6);
}

}  // namespace
