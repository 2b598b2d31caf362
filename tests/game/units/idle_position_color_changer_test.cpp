// Ground sprites take the colour of their kind for the current world, once per scene.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/foundation/world_signals.h"
#include "game/unit_framework/idle_position_color_changer.h"
#include "support/log_capture.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using Kind = Idle_Position_Color_Changer::IdlePositionType;

namespace {

// Each test builds its own grounds through Ground and picks the world by setting
// save->currentWorld, the index into the colour lists.
class GroundColour : public testing_support::Unit_Fixture {
protected:
    // The sprite is added before the component that tints it and is fetched by hand once the kind
    // is set, so a test can read tint.spriteRenderer as soon as this returns.
    Idle_Position_Color_Changer& Ground(Kind kind) {
        eng::Entity& e = world().CreateEntity("ground");
        e.AddComponent<eng::SpriteRenderer>();
        auto& tint = e.AddComponent<Idle_Position_Color_Changer>();
        tint.idlePositionType = kind;
        tint.FetchSpriteRenderer();
        return tint;
    }
    static constexpr eng::Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
};

TEST_F(GroundColour, EachKindTakesItsListsColourForTheCurrentWorldAtWorldReady) {
    Game_Database& db = *design->game_Database;
    struct Case {
        Kind kind;
        std::vector<eng::Color> Game_Database::*list;
    } cases[] = {
        {Kind::workerGroup, &Game_Database::workerGroupIdlePositionColors},
        {Kind::wanderer, &Game_Database::wandererIdlePositionColors},
        {Kind::specialWorker, &Game_Database::specialWorkerIdlePositionColors},
        {Kind::king, &Game_Database::kingGroundColors},
        {Kind::building, &Game_Database::buildingGroundColors},
        {Kind::museum, &Game_Database::museumGroundColors},
        {Kind::portal, &Game_Database::portalGroundColors},
        {Kind::baseMapGround, &Game_Database::baseMapGroundColors},
        {Kind::subMapGround, &Game_Database::subMapGroundColors},
    };
    save->currentWorld = 1;
    for (const Case& c : cases) {
        // Red in every other list and blue in the first slot of the tested one tell the failures
        // apart: red means the wrong list was read, blue the wrong index. With world 1, only slot
        // 1 of the right list gives green.
        for (const Case& other : cases) db.*other.list = {kRed, kRed};
        db.*c.list = {kBlue, kGreen};
        auto& tint = Ground(c.kind);
        World_Signals::onInit.Invoke();
        EXPECT_EQ(tint.spriteRenderer->color, kGreen) << static_cast<int>(c.kind);
        world().Destroy(tint.entity());
    }
}

TEST_F(GroundColour, TheColourIsAppliedOnceAndAMissingEntryFallsBack) {
    Game_Database& db = *design->game_Database;
    db.baseMapGroundColors = {kBlue, kGreen};
    auto& tint = Ground(Kind::baseMapGround);
    // Switching the entity off and on runs the enable path alone; the world-ready signal has not
    // been raised for this ground yet.
    tint.entity().SetActive(false);
    tint.entity().SetActive(true);  // enabled with its sprite and a world at hand: coloured
    EXPECT_EQ(tint.spriteRenderer->color, kBlue);
    // The list changes to red so that a second colouring would show. Both routes are then tried,
    // the signal and another enable, and the sprite has to stay blue.
    db.baseMapGroundColors = {kRed};
    World_Signals::onInit.Invoke();
    tint.entity().SetActive(false);
    tint.entity().SetActive(true);
    EXPECT_EQ(tint.spriteRenderer->color, kBlue);  // once per scene

    save->currentWorld = 5;  // past the list: the first world's colour
    // The capture has to exist before onInit is raised below, as that is when the fallback for
    // world 5 is logged.
    testing_support::LogCapture log;
    auto& far = Ground(Kind::baseMapGround);
    db.subMapGroundColors.clear();  // no colours designed: the sprite keeps its own
    auto& plain = Ground(Kind::subMapGround);
    World_Signals::onInit.Invoke();
    EXPECT_EQ(far.spriteRenderer->color, kRed);
    EXPECT_TRUE(log.Contains("baseMapGroundColors has no entry for world 5"));
    EXPECT_EQ(plain.spriteRenderer->color, eng::Color::White());
    save->currentWorld = -1;  // no world: nothing applied, tried again when enabled
    auto& later = Ground(Kind::baseMapGround);
    later.entity().SetActive(false);
    later.entity().SetActive(true);
    EXPECT_FALSE(later.isRefreshColor);
    // The flag stayed false under world -1, so the next enable still applies a colour: slot 0 of
    // the one-entry list, red.
    save->currentWorld = 0;
    later.entity().SetActive(false);
    later.entity().SetActive(true);
    EXPECT_EQ(later.spriteRenderer->color, kRed);
}

}  // namespace
