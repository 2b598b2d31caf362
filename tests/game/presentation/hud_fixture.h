#pragma once
// A 540x960 screen canvas with the design-data holder over a one-world save, and helpers that
// hang HUD pieces under the canvas.
#include <memory>

#include "engine/ui/text.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/inventory.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "../../engine/ui/ui_fixture.h"
#include "tests/support/game_holder.h"

namespace hud_testing {

class HudFixture : public ui_testing::UIFixture {
protected:
    HudFixture() {
        save = std::make_shared<game::Save>(game::Save::Shipped());
        save->InitializeWorldData(0, 0);
        settings = std::make_shared<game::Game_Settings>();
        holder = &testing_support::AddHolder(world(), save, settings);
    }

    game::Inventory& inventory() { return save->GetWorldData()->inventory; }

    // A text element anchored at a canvas point.
    eng::Text& Label(const std::string& name, eng::Vec2 centre) {
        eng::Text& t = Element(name, nullptr, centre, {200, 60}).entity().AddComponent<eng::Text>();
        return t;
    }

    std::shared_ptr<game::Save> save;
    std::shared_ptr<game::Game_Settings> settings;
    game::Scriptable_Object_Holder* holder = nullptr;
};

}  // namespace hud_testing
