// The boss chain of world 1 is made with the world: at world-ready the first boss shows and the
// others wait hidden. A boss hit once keeps its wound and its loot through a restart; killed, it
// is counted in the world's record and the next boss shows four seconds later, and a restart
// shows the boss the record points at.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/foundation/save.h"
#include "game/units/beasts/beast.h"
#include "game/units/king.h"
#include "game/world/map_boss.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Beast;
using testing_support::Play_Run;

// Gives null unless the world holds exactly one chain, so a missing chain and a duplicate one both
// fail the caller's check.
game::Map_Boss* Chain(Play_Run& run) {
    auto all = run.driver.world().FindAll<game::Map_Boss>();
    return all.size() == 1 ? all.front() : nullptr;
}

// An index past the end, an empty slot and an object that is not a Beast all come back as null.
Beast* Boss(game::Map_Boss& chain, std::size_t i) {
    return i < chain.boss.size() ? dynamic_cast<Beast*>(chain.boss[i].get()) : nullptr;
}

// One flag per slot, in chain order; an empty slot counts as hidden, so comparing whole vectors
// checks the chain's length too.
std::vector<bool> Shown(game::Map_Boss& chain) {
    std::vector<bool> shown;
    for (auto& b : chain.boss) shown.push_back(b && b->entity().activeInHierarchy());
    return shown;
}

// The const_cast only serves to build a Ref for the comparison; the beast is not changed through
// it.
bool Known(eng::World& world, const Beast* b) {
    const auto& all = game::King::Of(world)->allBeast;
    return std::find(all.begin(), all.end(), eng::Ref<Beast>(const_cast<Beast*>(b))) != all.end();
}

// Looked up afresh on each call under the save's current world; the result is checked for null
// before its first use.
const game::Map_Boss_Inventory::Data* Record(Play_Run& run) {
    return run.save().GetWorldData()->map_Boss_Inventory.GetData(run.save().currentWorld);
}

// The three runs share one temp folder, which carries the save from one to the next. Each block
// ends its Play_Run before the next begins, so boss and chain pointers must be fetched again in
// every run.
TEST(BossChainPlay, BossesShowOneAfterAnotherAndKeepTheirRecords) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(77);
    constexpr float kWound = 5;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(2);
        game::Map_Boss* chain = Chain(run);
        ASSERT_TRUE(chain);
        ASSERT_EQ(chain->boss.size(), 3u);  // the layout's three
        EXPECT_EQ(Shown(*chain), (std::vector<bool>{true, false, false}));
        Beast* first = Boss(*chain, 0);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->m_IsBoss());
        EXPECT_TRUE(Known(run.world(), first));
        EXPECT_FALSE(Known(run.world(), Boss(*chain, 1))) << "a hidden boss is not offered to the hunters";
        first->TakeDamage(kWound, nullptr, nullptr);
        run.driver.Quit();
    }
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(2);
        game::Map_Boss* chain = Chain(run);
        Beast* first = Boss(*chain, 0);
        ASSERT_TRUE(first);
        EXPECT_EQ(Shown(*chain), (std::vector<bool>{true, false, false}));
        EXPECT_FALSE(first->m_IsDead()) << "a wounded boss comes back wounded, not dead";
        EXPECT_FLOAT_EQ(first->m_Hp(), first->maxHp - kWound);
        int drops = 0;
        // Added before the killing blow so that no drop is missed; drops of other beasts add 0.
        Beast::onResourceDropped.Add([&](Beast* b, game::Worker*) { drops += b == first; });
        // Hits for exactly the health left, maxHp - 5 after the first run's wound.
        first->TakeDamage(first->m_Hp(), nullptr, nullptr);
        EXPECT_TRUE(first->m_IsDead());
        EXPECT_EQ(drops, first->beast_Data->maxDrop) << "its loot was kept";
        ASSERT_TRUE(Record(run));
        EXPECT_EQ(Record(run)->bossIndex, 1);
        // Stops 0.2 s short of the delay; the 0.4 s step below then ends 0.2 s past it, so four
        // seconds are checked at about 3.8 and 4.2.
        run.driver.Seconds(game::Map_Boss::kNextBossDelay - 0.2);
        EXPECT_FALSE(Shown(*chain)[1]) << "the next boss waits its four seconds";
        run.driver.Seconds(0.4);
        EXPECT_TRUE(Shown(*chain)[1]);
        run.driver.Quit();
    }
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        game::Map_Boss* chain = Chain(run);
        // Index 1 is the second slot, counting from 0, and it shows without a new wait.
        EXPECT_EQ(Shown(*chain), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(Record(run)->bossIndex, 1);
    }
}

}  // namespace
