/*
 * Creates the play scene's onboarding objects and hands each component pointers to the entities it
 * works on. BuildOnboarding goes through the cutscene, the tutorial and the hints in turn. The
 * cutscene's button and clock hang on the canvas passed in, while the finger and the ring are
 * sprites in the world. These visible parts start inactive, and the components that hold them sit
 * on other entities.
 */
#include "game/scenes/onboarding_objects.h"

#include <utility>

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/onboarding/cutscene.h"
#include "game/onboarding/range_hint.h"
#include "game/onboarding/tutorial.h"
#include "game/onboarding/tutorial_tap_hint.h"
#include "game/scenes/hud_widgets.h"
#include "game/scenes/intro_script.h"

namespace game {
namespace {

constexpr int kFingerOrder = 1000;  // above the fog
constexpr int kRingOrder = 500;     // on the ground, over the tiles

// The player sits on an entity of its own, so switching off the button and the clock leaves the
// Cutscene component active.
void BuildCutscene(eng::World& world, eng::Entity& canvas) {
    Cutscene& cutscene = world.CreateEntity("Cutscene").AddComponent<Cutscene>();
    eng::Entity& skip = hud::Element(canvas, "Cutscene Skip", {1, 0}, {-40, 60}, {300, 110}).entity();
    hud::AddImage(skip, "button_grey", eng::Color::White(), true);
    hud::AddText(hud::Fill(skip, "Label").entity(), "SKIP", 52, eng::Alignment::MiddleCenter);
    cutscene.btnSkip = &skip.AddComponent<eng::Button>();
    eng::Entity& clock = hud::Element(canvas, "Cutscene Time", {0, 1}, {40, -40}, {200, 60}).entity();
    cutscene.txtCutsceneTime = &hud::AddText(clock, "", 40, eng::Alignment::MiddleLeft);
    skip.SetActive(false);
    clock.SetActive(false);
    // The two lists keep the overlays apart: the skip button belongs to the cutscene as such, the
    // clock to the list for development.
    cutscene.objsCutsceneRelated.emplace_back(&skip);
    cutscene.objsCutsceneRelatedOnlyDevelopment.emplace_back(&clock);
    cutscene.loadScript = [](Cutscene& c) { Intro_Script::LoadShipped(c); };
}

eng::Entity& Picture(eng::Entity& parent, const std::string& name, const std::string& sprite, const char* layer,
                     int order) {
    eng::Entity& e = parent.world().CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::SpriteRenderer>();
    // A sprite the library lacks leaves the renderer without a picture; the entity is still
    // returned, so the caller's pointers hold.
    if (eng::SpritePtr found = parent.world().Service<eng::SpriteLibrary>().FindIfAny(sprite)) r.sprite = std::move(found);
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return e;
}

void BuildHints(eng::World& world) {
    eng::Entity& finger = world.CreateEntity("Tutorial_Tap_Hint");
    eng::Entity& fingerPicture = Picture(finger, "Finger", "hint_finger", "Fog", kFingerOrder);
    fingerPicture.SetActive(false);
    finger.AddComponent<Tutorial_Tap_Hint>().objMain = &fingerPicture;

    eng::Entity& ring = world.CreateEntity("Range_Hint");
    // The ring has one level more than the finger: objMain is the holder that is switched off
    // here, obj the picture inside it.
    eng::Entity& ringMain = world.CreateEntity("Ring Main", &ring.transform());
    eng::Entity& ringPicture = Picture(ringMain, "Ring", "hint_ring", "Ground", kRingOrder);
    ringMain.SetActive(false);
    Range_Hint& hint = ring.AddComponent<Range_Hint>();
    hint.objMain = &ringMain;
    hint.obj = &ringPicture;
}

}  // namespace

void BuildOnboarding(eng::World& world, eng::Entity& canvas) {
    BuildCutscene(world, canvas);
    world.CreateEntity("Tutorial").AddComponent<Tutorial>();
    BuildHints(world);
}

}  // namespace game
