// A village played on and the same village restored from its save hold the same node and beast
// colliders: a cleared stump and a dead beast keep no trigger in either (nothing can touch them
// until a beast comes back), a felled stump still to be cleared keeps its body and revealer. The
// contacts among them agree too, and none is a revealer's reach, which only queries find.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics.h"
#include "scenario/collider_census.h"
#include "scenario/play_run.h"
#include "support/live_frames.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Collider_Census;
using testing_support::Play_Run;

constexpr double kPlaySeconds = 15 * 60;

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// What the save restores: the nodes' triggers and revealers, and those of the beasts that died
// (a living beast's follow where the restart spawns it; solid taps follow the bubbles shown).
Collider_Census NodesAndDeadBeasts(eng::World& world) {
    Collider_Census out;
    for (const auto& [kind, count] : testing_support::CountColliders(world)) {
        const bool owner = kind.rfind("node ", 0) == 0 || kind.rfind("beast dead", 0) == 0;
        if (owner && (EndsWith(kind, " trigger") || EndsWith(kind, " revealer"))) out[kind] = count;
    }
    return out;
}

// The contacts both of whose colliders the save restores.
Collider_Census AmongNodesAndDeadBeasts(eng::World& world) {
    Collider_Census out;
    for (const auto& [pair, count] : testing_support::CountContacts(world)) {
        const auto sides = pair.find(" x ");
        const std::string first = pair.substr(0, sides), second = pair.substr(sides + 3);
        auto restored = [](const std::string& kind) {
            return kind.rfind("node ", 0) == 0 || kind.rfind("beast dead", 0) == 0;
        };
        if (restored(first) && restored(second)) out[pair] = count;
    }
    return out;
}

bool AnyRevealer(const Collider_Census& contacts) {
    for (const auto& [pair, count] : contacts)
        if (pair.find(" revealer") != std::string::npos) return true;
    return false;
}

struct Gone {
    int cleanedNodes = 0, deadBeasts = 0;
};

Gone CountGone(eng::World& world) {
    Gone out;
    for (game::Object_Resources* n : world.FindAll<game::Object_Resources>(true))
        out.cleanedNodes += !n->m_IsAlive() && n->m_IsClean();
    for (game::Beast_Base* b : world.FindAll<game::Beast_Base>(true))
        out.deadBeasts += b->m_IsDead() && b->fog_Of_War_Object_SetActive.get() != nullptr;
    return out;
}

TEST(CollidersReloadTest, APlayedVillageAndItsRestoredSaveHoldTheSameNodeAndBeastColliders) {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Collider_Census played, playedContacts;
    eng::SysTime leftAt;
    {
        Play_Run run(std::nullopt, Play_Run::Drawing::Undrawn, false, true);
        ASSERT_TRUE(run.UntilReady());
        testing_support::LiveSeconds(run.driver, kPlaySeconds);
        run.driver.Pause();  // saves
        run.driver.Frames(1);
        const Gone gone = CountGone(run.driver.world());
        ASSERT_GT(gone.cleanedNodes, 0) << "the village should have cleared stumps by now";
        ASSERT_GT(gone.deadBeasts, 0) << "the hunters should have killed a beast by now";
        played = NodesAndDeadBeasts(run.driver.world());
        playedContacts = AmongNodesAndDeadBeasts(run.driver.world());
        EXPECT_FALSE(playedContacts.empty()) << "nodes planted close should touch by now";
        EXPECT_FALSE(AnyRevealer(testing_support::CountContacts(run.driver.world())));
        EXPECT_FALSE(played.count("node cleaned trigger")) << "a cleared stump keeps its body trigger";
        EXPECT_FALSE(played.count("node cleaned revealer")) << "a cleared stump keeps its revealer";
        EXPECT_GT(played["node dead trigger"], 0) << "a stump still to be cleared lost its body";
        leftAt = run.driver.clock().UtcNow();
    }
    Play_Run run(leftAt);
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(2);  // a revealer's collider comes on the frame after it is revealed
    EXPECT_EQ(NodesAndDeadBeasts(run.driver.world()), played);
    EXPECT_EQ(AmongNodesAndDeadBeasts(run.driver.world()), playedContacts);
    EXPECT_FALSE(AnyRevealer(testing_support::CountContacts(run.driver.world())));
}

}  // namespace
