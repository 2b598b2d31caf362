#pragma once
// The one way a test scene gets the game's holder: a "holder" object over the given save and
// design data (each may be null). The inventory's gem row reads the save through it.
#include <memory>

#include "engine/scene/world.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"

namespace testing_support {

inline game::Scriptable_Object_Holder& AddHolder(eng::World& world, std::shared_ptr<game::Save> save,
                                                 std::shared_ptr<game::Game_Settings> settings = nullptr,
                                                 std::shared_ptr<game::Game_Database> db = nullptr) {
    auto& holder = world.CreateEntity("holder").AddComponent<game::Scriptable_Object_Holder>();
    holder.Assign(std::move(save), std::move(settings), std::move(db));
    return holder;
}

}  // namespace testing_support
