#pragma once
// A headless world with a holder, a save whose current world exists, and design data the
// building tests fill in.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/inventory.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "tests/support/driver.h"
#include "tests/support/game_holder.h"

namespace game::testing_world {

class WorldFixture : public ::testing::Test {
protected:
    testing_support::Driver d;
    std::shared_ptr<Save> save = std::make_shared<Save>();
    std::shared_ptr<Game_Settings> settings = std::make_shared<Game_Settings>();
    std::shared_ptr<Game_Database> db = std::make_shared<Game_Database>();

    void SetUp() override {
        save->InitializeWorldData(0, 0);
        db->new_Building_Order.resize(1);
        testing_support::AddHolder(d.world(), save, settings, db);
    }

    Save_Data& World() { return *save->GetWorldData(); }
    New_Building_Order& Order() { return db->new_Building_Order[0]; }
};

}  // namespace game::testing_world
