#pragma once
// The unit fixture with the King of the play scene at its place (his tap box, look, roster and
// registries, built before the nodes so that they register with him), a main camera over him, the
// tap surface and, on request, the HUD.
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_surface.h"
#include "game/presentation/touch_tap.h"
#include "game/scenes/hud_templates.h"
#include "game/units/build_units.h"
#include "game/units/king.h"
#include "tests/support/unit_fixture.h"

namespace king_test {

class King_Fixture : public testing_support::Unit_Fixture {
protected:
    void OnSceneBuilt() override {
        eng::Entity& rig = world().CreateEntity("Main Camera");
        rig.SetTag(eng::Camera::kMainTag);
        rig.transform().SetPosition({0, 20, 0});
        eng::Camera& camera = rig.AddComponent<eng::Camera>();
        camera.orthographicSize = 8;
        eng::Entity& surface = world().CreateEntity("Touch_Tap");
        surface.AddComponent<eng::UISurface>();
        surface.AddComponent<game::Touch_Tap>().m_camera = &camera;
        theKing = &game::BuildKing(world());
        Unit_Fixture::OnSceneBuilt();
    }
    eng::Entity& BuildHud() {
        eng::Entity& canvas = world().CreateEntity("Canvas");
        canvas.AddComponent<eng::Canvas>();
        return game::BuildHud(canvas);
    }
    game::GameSettingData& Tuning() { return design->game_Settings->gameSettingData; }

    game::King* theKing = nullptr;
};

}  // namespace king_test
