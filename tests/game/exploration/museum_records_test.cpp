// The museum's and the dungeons' saved records, the interior's doors, which step between the
// rooms of the worlds the player has by world number, and the altars' styles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/exploration/museum_inside.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/dungeon_inventory.h"
#include "game/foundation/museum_inventory.h"
#include "game/foundation/save.h"
#include "support/game_holder.h"

namespace {

using game::Dungeon_Inventory;
using game::Museum_Inventory;

// The inventory keeps two lists, one of collected and one of seen artifacts, neither with
// duplicates. The unseen one is the first collected entry that is not in the seen list: after B is
// seen it is still A, then C, and when all three are seen there is none.
TEST(MuseumInventoryTest, CollectsAndPresentsEachArtifactOnceInTheOrderCollected) {
    Museum_Inventory m;
    for (const char* uid : {"A", "B", "A", "C"}) m.CollectArtifact(uid);
    EXPECT_EQ(m.artifactUIDs, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(m.IsNotHadArtifact("B"));
    EXPECT_TRUE(m.IsNotHadArtifact("D"));
    ASSERT_TRUE(m.IsHadUnseenArtifact());
    m.SeenArtifact("B");
    m.SeenArtifact("B");
    EXPECT_EQ(m.seenArtifactUIDs, std::vector<std::string>{"B"});
    // The lookup gives a pointer that is null when nothing is unseen, so it is checked before it
    // is read.
    ASSERT_NE(m.GetUnseenArtifactUID(), nullptr);
    EXPECT_EQ(*m.GetUnseenArtifactUID(), "A") << "the first collected not yet seen";
    m.SeenArtifact("A");
    EXPECT_EQ(*m.GetUnseenArtifactUID(), "C");
    m.SeenArtifact("C");
    EXPECT_FALSE(m.IsHadUnseenArtifact());
    EXPECT_EQ(m.GetUnseenArtifactUID(), nullptr);
}

// The first call only creates the record: cooldown 0 and no count, although its flag is true. The
// second finds the record, stores 30 and raises both counts to 1. The third passes -1 and false,
// so it changes neither the cooldown nor the counts.
TEST(DungeonInventoryTest, UpdateCreatesWithoutCountingAndCountsOnlyExplorations) {
    Dungeon_Inventory d;
    d.UpdateDungeon("D", -1, true);
    ASSERT_NE(d.GetData("D"), nullptr);
    EXPECT_EQ(d.GetData("D")->cooldown, 0) << "a negative cooldown stores 0 on a new record";
    EXPECT_EQ(d.GetData("D")->deadCount, 0) << "no count is raised for a new record";
    d.UpdateDungeon("D", 30, true);
    d.UpdateDungeon("D", -1, false);
    const Dungeon_Inventory::Data& r = *d.GetData("D");
    EXPECT_EQ(r.cooldown, 30) << "a negative cooldown changes nothing on an existing record";
    EXPECT_EQ(r.deadCount, 1);
    EXPECT_EQ(r.deadCountToday, 1);
    EXPECT_TRUE(r.isFirstArtifactCollected);
    // An unknown name must not create a record, so the list still has the single entry made above.
    d.SetToVanish("missing");  // nothing without a record
    EXPECT_EQ(d.datas.size(), 1u);
}

// During the cinematic the 50 seconds are ignored and A stays at 100. The next 50 bring A to 50,
// while B stops at 0 and does not go to -40.
TEST(DungeonInventoryTest, TimeAwayRunsCooldownsDownToZeroUnlessACinematicPlaysAndANewDayClearsThem) {
    Dungeon_Inventory d;
    d.UpdateDungeon("A", 100, false);
    d.UpdateDungeon("B", 10, false);
    // The flag is static and so shared with whatever runs later in the process; it must be put
    // back to false, or no cooldown would run down.
    game::Cinematic_State::isUsing = true;
    d.OnTimePass(50);
    EXPECT_EQ(d.GetData("A")->cooldown, 100);
    game::Cinematic_State::isUsing = false;
    d.OnTimePass(50);
    EXPECT_EQ(d.GetData("A")->cooldown, 50);
    EXPECT_EQ(d.GetData("B")->cooldown, 0) << "a longer pass leaves exactly 0";
    d.SetDeadWaitNextDay("A", true);
    // On the existing record this leaves the cooldown at 50 and raises both counts to 1, so the
    // new day has a cooldown, a waiting flag and a daily count to clear.
    d.UpdateDungeon("A", -1, true);
    d.NextDay();
    EXPECT_FALSE(d.GetData("A")->isDeadWaitNextDay);
    EXPECT_EQ(d.GetData("A")->cooldown, 0);
    EXPECT_EQ(d.GetData("A")->deadCountToday, 0);
    EXPECT_EQ(d.GetData("A")->deadCount, 1) << "the total stays";
}

// A hall of three rooms whose doors are read for a save holding the given worlds.
class MuseumDoorsTest : public ::testing::Test {
protected:
    // The save is shared between the holder in the world and the fixture, so a test changes the
    // player's worlds by editing it directly.
    eng::World world;
    std::shared_ptr<game::Save> save = std::make_shared<game::Save>();
    game::Museum_Inside* inside = nullptr;

    // The rooms are stored in the order of the world numbers, so room i belongs to world i. The
    // holder is added first, so that the save is in the world before the hall exists.
    void SetUp() override {
        testing_support::AddHolder(world, save);
        eng::Entity& hall = world.CreateEntity("hall");
        inside = &hall.AddComponent<game::Museum_Inside>();
        for (int i = 0; i < 3; ++i) inside->objsMuseumRoom.emplace_back(&world.CreateEntity("room", &hall.transform()));
        inside->objPreviousRoom = &world.CreateEntity("previous", &hall.transform());
        inside->objNextRoom = &world.CreateEntity("next", &hall.transform());
    }
    // Replaces the save's worlds and refreshes the rooms and doors from them. Without the clear,
    // worlds of an earlier case would stay and open doors in the next one. The numbers are added
    // in the order given, which lets a case use an unsorted list.
    void Worlds(std::vector<int> numbers, int current) {
        save->datas.clear();
        for (int n : numbers) save->InitializeWorldData(n, 0);
        save->currentWorld = current;
        inside->SetActiveRoomByWorld();
    }
    bool Shown(int room) const { return inside->objsMuseumRoom[static_cast<std::size_t>(room)]->activeSelf(); }
};

// A door leads to the nearest world the player has in that direction, so from 2 in {0, 1, 2} the
// previous room is 1 and not 0. The list {2, 0} gives the same neighbours as {0, 2}, since order
// in the save does not count.
TEST_F(MuseumDoorsTest, DoorsLeadToTheRoomsOfTheWorldsThePlayerHasByWorldNumber) {
    struct Case {
        std::vector<int> worlds;
        int current;
        int previous, next;  // -1: that door is hidden
    };
    const Case cases[] = {
        {{0}, 0, -1, -1},
        {{0, 1, 2}, 2, 1, -1},
        {{0, 1, 2}, 0, -1, 1},
        // Two worlds, but not the one between: the door skips the room of world 1, and the
        // length of the world list (2) never makes room 1 reachable.
        {{0, 2}, 0, -1, 2},
        {{2, 0}, 2, 0, -1},
    };
    for (const Case& c : cases) {
        Worlds(c.worlds, c.current);
        SCOPED_TRACE(testing::Message() << "current " << c.current << ", " << c.worlds.size() << " worlds");
        EXPECT_TRUE(Shown(c.current));
        EXPECT_EQ(inside->objPreviousRoom->activeSelf(), c.previous >= 0);
        EXPECT_EQ(inside->objNextRoom->activeSelf(), c.next >= 0);
        // NeighbourRoom gives the room's index or -1 for none, which is why a door is expected to
        // show exactly when the value is 0 or more.
        EXPECT_EQ(inside->NeighbourRoom(-1), c.previous);
        EXPECT_EQ(inside->NeighbourRoom(1), c.next);
    }
}

// Starting in room 0 with worlds 0 and 2, the next door leads to 2. From there it leads nowhere
// and the room stays, and the previous door leads back to 0, again past room 1.
TEST_F(MuseumDoorsTest, ADoorSwitchesBehindAFadeAndStaysWithoutARoomThatWay) {
    Worlds({0, 2}, 0);
    inside->NextRoom();
    // Half a second is too short for the switch and 1.1 seconds in all are enough, so the later
    // steps tick 1.1 at once.
    world.Tick(0.5f);
    EXPECT_TRUE(Shown(0)) << "the switch waits out its fade";
    world.Tick(0.6f);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(inside->currentRoom, 2);
    inside->NextRoom();
    world.Tick(1.1f);
    EXPECT_EQ(inside->currentRoom, 2) << "no world after 2";
    inside->PreviousRoom();
    world.Tick(1.1f);
    EXPECT_EQ(inside->currentRoom, 0);
    EXPECT_TRUE(Shown(0));
}

// An altar's styles: one group of decoration shows and the artifact takes its place; none for 0
// or below (the artifact at the centre) and above 17 (the artifact left where it was).
TEST(MuseumAltarTest, UseStyleShowsOneDecorationGroupAndPlacesTheArtifact) {
    eng::World world;
    eng::Entity& place = world.CreateEntity("altar");
    auto& altar = place.AddComponent<game::Museum_Altar>();
    altar.objArtifact = &world.CreateEntity("artifact", &place.transform());
    // Each style's place has its own number as x, so style 5 puts the artifact at x = 5 and the
    // position alone tells which style was applied last.
    for (int i = 0; i < game::Museum_Altar::kStyleCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // The second entry of the group is an empty reference, so switching a style must also cope
        // with a missing decoration.
        altar.objsStyle[n] = {eng::Ref<eng::Entity>(&world.CreateEntity("deco", &place.transform())), {}};
        altar.posStyle[n] = {static_cast<float>(i + 1), 0, 0};
    }
    struct Case {
        const char* name;
        int style;
        int shownGroup;  // 1-based, 0 for none
        float artifactX;
    };
    const Case cases[] = {{"the first style", 1, 1, 1},       {"the last style", 17, 17, 17},
                          {"no style", 0, 0, 0},              {"below the styles", -3, 0, 0},
                          {"above the styles keeps the place", 18, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Style 5 comes first in each case, so there is a shown group to hide and an artifact away
        // from the centre. Style 0 then has to bring it back to x = 0, while 18 hides group 5 but
        // leaves the artifact at x = 5.
        altar.UseStyle(5);
        altar.UseStyle(c.style);
        for (int i = 0; i < game::Museum_Altar::kStyleCount; ++i)
            EXPECT_EQ(altar.objsStyle[static_cast<std::size_t>(i)][0]->activeSelf(), i + 1 == c.shownGroup) << i + 1;
        // Above the last style the expected place is the one style 5 gave, so the table's
        // artifactX is not used for that case.
        const float x = c.style > game::Museum_Altar::kStyleCount ? 5 : c.artifactX;
        EXPECT_FLOAT_EQ(altar.objArtifact->transform().localPosition().x, x);
    }
    // The helper is static and takes the group by pointer, so it can be called without an altar
    // and with no group at all.
    game::Museum_Altar::SetActiveStyle(nullptr, true);  // a missing group: nothing
}

}  // namespace
