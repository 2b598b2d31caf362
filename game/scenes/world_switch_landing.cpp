/*
 * Turns each landing step signalled by the play-scene controller into calls on the screen fade,
 * the lower panel, the camera zoom and the King's animator. OnCreate subscribes the handler, and
 * the small helpers look their target up at each step and skip it when it is absent. The King's
 * "key" is parked in the controller between ZoomOut and Done, so those two steps depend on their
 * order.
 */
#include "game/scenes/world_switch_landing.h"

#include "engine/anim/animator.h"
#include "game/presentation/camera_lerp_zoom.h"
#include "game/presentation/fade_screen.h"
#include "game/presentation/lower_panel.h"
#include "game/units/king.h"
#include "game/unit_framework/unit_animations.h"
#include "game/units/king_sprite_changer.h"

namespace game {
namespace {

// Null if there is no King, if he has no King_Sprite_Changer, or if that has no animator; callers
// test just the result.
eng::Animator* KingAnimator(eng::World& world) {
    King* king = King::Of(world);
    auto* look = king ? king->entity().GetComponent<King_Sprite_Changer>() : nullptr;
    return look ? look->kingAnim.get() : nullptr;
}

void Zoom(const eng::World& world, float size, float seconds) {
    if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Of(world)) zoom->Zoom(size, seconds);
}

void Fade(const eng::World& world, bool isFadeOut, float seconds) {
    if (Fade_Screen* fade = Fade_Screen::Of(world)) fade->Fade(isFadeOut, seconds);
}

}  // namespace

void World_Switch_Landing::OnCreate() {
    Listen(Play_Scene_Controller::onWorldSwitchLanding,
           [this](Play_Scene_Controller::Landing_Step step, Play_Scene_Controller& controller) {
               Play_Scene_Controller_onWorldSwitchLanding(step, controller);
           });
}

void World_Switch_Landing::Play_Scene_Controller_onWorldSwitchLanding(Play_Scene_Controller::Landing_Step step,
                                                                      Play_Scene_Controller& controller) {
    using Step = Play_Scene_Controller::Landing_Step;
    eng::Animator* king = KingAnimator(world());
    switch (step) {
        case Step::Arrive:
            // Zero seconds for the fade and the zoom: the view has to stand at size 7 before
            // ZoomOut widens it to 15 over two seconds.
            Fade(world(), true, 0);
            if (Lower_Panel* bar = Lower_Panel::Of(world())) bar->ForceHide();
            Zoom(world(), kCloseZoom, 0);
            break;
        case Step::ZoomOut:
            Fade(world(), false, kFadeInSeconds);
            Zoom(world(), kFarZoom, kZoomOutSeconds);
            if (!king) break;
            // The key is saved before it is overwritten. The other way round, the controller would
            // keep -1, and Done would put the landing key back in place of the King's earlier one.
            controller.kingLastAnimation = king->GetInteger(King_Sprite_Changer::kKey);
            king->SetInteger(King_Sprite_Changer::kKey, kKingKeyLanding);
            king->Play(unit_animations::kKingLandingState);
            break;
        case Step::Done:
            // Only the King's key is restored here; the lower panel hidden at Arrive is not
            // brought back by this handler.
            if (king) king->SetInteger(King_Sprite_Changer::kKey, controller.kingLastAnimation);
            break;
    }
}

}  // namespace game
