/*
 * Checks that the number of revealed places a fog record reports stays in step with its keys,
 * where keys starting with the beast prefix are not places. The first test runs a table of changes
 * in order on one shared record, so each step starts from the keys the last one left. After each
 * step the reported number is compared with a fresh count over the keys. The second test takes the
 * same number through a whole save written to JSON and read over another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/platform/json.h"
#include "game/foundation/save.h"
#include "game/world/beast_base.h"

using namespace game;

namespace {

int CountedByHand(const Fog_Of_War_Inventory& fog) {
    const auto& keys = fog.datas.keys();
    // With a start position of 0, rfind can match only at the very front, so a key that merely
    // contains the prefix further on still counts as a place.
    return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](const std::string& k) {
        return k.rfind(Beast_Base::kKeyPrefix, 0) != 0;
    }));
}

// The kept count of revealed places must follow every way the keys change, read between each.
TEST(FogRecordsTest, TheRevealedPlacesCountFollowsAddsLoadsAndReplacedKeys) {
    const std::string beast = std::string(Beast_Base::kKeyPrefix) + "1";
    struct Step {
        const char* name;
        std::function<void(Fog_Of_War_Inventory&)> change;
    };
    const Step steps[] = {
        {"places added",
         [](Fog_Of_War_Inventory& fog) {
             fog.AddData("RES_1");
             fog.AddData("RES_2");
         }},
        {"a beast added", [&](Fog_Of_War_Inventory& fog) { fog.AddData(beast); }},
        {"a place added again", [](Fog_Of_War_Inventory& fog) { fog.AddData("RES_1"); }},
        // Read in place from a saved record of as many keys, but other ones: only the keys tell.
        {"a saved record read over it",
         [&](Fog_Of_War_Inventory& fog) {
             Fog_Of_War_Inventory other;
             other.AddData(beast);
             other.AddData(beast + "2");
             other.AddData("RES_9");
             // A failed ASSERT here leaves only this lambda; the loop still goes on to compare the
             // counts.
             ASSERT_TRUE(eng::json::ReadOverwrite(eng::json::Write(other), fog));
         }},
        {"a place added after the read", [](Fog_Of_War_Inventory& fog) { fog.AddData("RES_3"); }},
        {"a key erased and another added",
         [&](Fog_Of_War_Inventory& fog) {
             fog.datas.Erase("RES_9");
             // Four keys before and four after, yet the places drop from two (RES_9, RES_3) to
             // one, so the number of keys alone can't reveal the change.
             fog.datas.Set(beast + "3", false);
         }},
        {"the keys replaced by a copy",
         [](Fog_Of_War_Inventory& fog) {
             Fog_Of_War_Inventory::VisibleData copy;
             copy.Set("RES_7", false);
             fog.datas = copy;
         }},
        {"the keys moved away",
         [](Fog_Of_War_Inventory& fog) {
             Fog_Of_War_Inventory::VisibleData taken = std::move(fog.datas);
             EXPECT_EQ(taken.size(), 1u);
         }},
        {"cleared",
         [](Fog_Of_War_Inventory& fog) {
             fog.AddData("RES_8");
             // One only if the move before left no keys behind. Reading here also makes the count
             // current just before Clear has to bring it to 0.
             EXPECT_EQ(fog.RevealedPlaces(), 1);
             fog.datas.Clear();
         }},
    };
    Fog_Of_War_Inventory fog;
    // Reading before the first step means even that step has an earlier count to outdate.
    EXPECT_EQ(fog.RevealedPlaces(), 0);
    for (const Step& step : steps) {
        step.change(fog);
        EXPECT_EQ(fog.RevealedPlaces(), CountedByHand(fog)) << step.name;
    }
    // A whole record copied keeps its count with its keys, and each goes its own way after.
    fog.AddData("RES_5");
    Fog_Of_War_Inventory copied = fog;
    EXPECT_EQ(copied.RevealedPlaces(), 1);
    copied.AddData("RES_6");
    EXPECT_EQ(copied.RevealedPlaces(), 2);
    EXPECT_EQ(fog.RevealedPlaces(), 1);
}

// A game saved and loaded reads the share the played one did.
TEST(FogRecordsTest, ASavedAndLoadedGameCountsTheSamePlaces) {
    Save played;
    played.InitializeWorldData(1, 0);
    played.currentWorld = 1;
    Fog_Of_War_Inventory& fog = played.GetWorldData()->fog_Of_War_Inventory;
    for (int i = 0; i < 5; ++i) fog.AddData("RES_" + std::to_string(i));
    fog.AddData(std::string(Beast_Base::kKeyPrefix) + "7");
    ASSERT_EQ(fog.RevealedPlaces(), 5);
    Save loaded;
    loaded.InitializeWorldData(1, 0);
    loaded.currentWorld = 1;
    // A different key, counted before the load, so the 5 expected below shows RES_X was replaced,
    // not added to, which would give 6.
    loaded.GetWorldData()->fog_Of_War_Inventory.AddData("RES_X");
    ASSERT_EQ(loaded.GetWorldData()->fog_Of_War_Inventory.RevealedPlaces(), 1);
    ASSERT_TRUE(eng::json::ReadOverwrite(eng::json::Write(played), loaded));
    EXPECT_EQ(loaded.GetWorldData()->fog_Of_War_Inventory.RevealedPlaces(), 5);
}

}  // namespace
