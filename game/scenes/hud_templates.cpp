/*
 * Puts the whole HUD together under one root that fills the canvas, and wires the components that
 * run it to the elements just made. Siblings made later lie above earlier ones, so the order of
 * the build calls is also the layering: bars, banner, panels, flying icons, toast, overlays. The
 * atlas is made ready first because images look up their sprites while they are built. Components
 * that switch an element on and off sit on the root or another object that stays on. The last step
 * tells the camera how much of the screen the bars cover.
 */
#include "game/scenes/hud_templates.h"

#include <algorithm>

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/base_button.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/cut_in_action_yes.h"
#include "game/presentation/fade_screen.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/panel_animations.h"
#include "game/presentation/panel_spawner.h"
#include "game/presentation/resource_bar.h"
#include "game/presentation/tap_blocker.h"
#include "game/presentation/target_indicator_controller.h"
#include "game/scenes/hud_widgets.h"
#include "game/units/worker_count.h"
#include "game/world/world_controller.h"

namespace game {
namespace {

using hud::AddImage;
using hud::AddText;
using hud::Element;
using hud::Fill;

constexpr float kUpperBarTop = 24;
constexpr float kUpperBarHeight = 260;
constexpr float kLowerBarHeight = 230;
constexpr float kCoverMargin = 16;  // a bubble just under a bar's edge is still hard to tap
// Has to exceed what a bar covers from its screen edge, or a strip of the hidden bar stays in
// sight: the upper one needs 24 + 260 = 284, the lower one 230.
constexpr float kSlide = 340;  // how far a hidden bar sits off its place
const eng::Color kWood{0.46f, 0.30f, 0.17f, 0.96f};
const eng::Color kWoodTrim{0.30f, 0.18f, 0.09f, 1};

// One known icon stands for the whole atlas: if it is there, nothing is loaded again, so building
// a second HUD in the same world costs no reload.
void EnsureAtlas(eng::World& world) {
    auto& library = world.Service<eng::SpriteLibrary>();
    if (!library.Contains("icon_food")) library.LoadAtlas(eng::SpriteLibrary::DefaultAtlasPath());
}

// A bar across the top or the bottom, sliding by its animator's "key".
eng::Entity& MenuBar(eng::Entity& root, const char* name, bool top, float height) {
    eng::Entity& bar = root.world().CreateEntity(name, &root.transform());
    auto& rect = bar.AddComponent<eng::UIRect>();
    rect.anchorMin = {0, top ? 1.0f : 0.0f};
    rect.anchorMax = {1, top ? 1.0f : 0.0f};
    rect.pivot = {0.5f, top ? 1.0f : 0.0f};
    rect.anchoredPosition = {0, top ? -kUpperBarTop : 0.0f};
    // The anchors span the parent's full width, and sizeDelta is added to that span, so 0 across
    // means exactly as wide as the root, while the height is taken as given.
    rect.sizeDelta = {0, height};
    // The slide's sign follows the edge: the upper bar leaves upwards by +340 and the lower one
    // downwards by -340.
    bar.AddComponent<eng::Animator>(panel_animations::MenuBar({0, top ? kSlide : -kSlide, 0}));
    return bar;
}

// A lower-bar button's look and its eng::Button, hidden until its feature is unlocked.
eng::Entity& FeatureButton(eng::Entity& bar, const char* name, const char* sprite, const char* icon,
                           const char* label, float x) {
    eng::Entity& b = Element(bar, name, {0.5f, 0.5f}, {x, -6}, {420, 150}).entity();
    AddImage(b, sprite, eng::Color::White(), true);
    b.AddComponent<eng::Button>();
    AddImage(Element(b, "Icon", {0, 0.5f}, {30, 6}, {100, 100}).entity(), icon);
    AddText(Element(b, "Label", {0, 0.5f}, {145, 4}, {260, 110}).entity(), label, 64, eng::Alignment::MiddleLeft);
    b.SetActive(false);
    return b;
}

// Fills in the half of Lower_Panel that belongs to the lower bar; BuildHud has already given it
// the upper bar's animator.
void BuildLowerBar(eng::Entity& root, Lower_Panel& panel) {
    eng::Entity& bar = MenuBar(root, "Lower_Bar", false, kLowerBarHeight);
    eng::Image& wood = AddImage(bar, "", kWood, true);
    eng::Image& trim = AddImage(Element(bar, "Trim", {0.5f, 1}, {0, 0}, {1080, 14}).entity(), "", kWoodTrim);
    eng::Entity& shop = FeatureButton(bar, "Shop_Button", "button_wide", "icon_gem", "Shop", -250);
    hud::DressShopButton(shop);
    eng::Entity& worlds = FeatureButton(bar, "World_Button", "button_blue", "portal_open", "Worlds", 250);
    hud::DressWorldButton(worlds);
    panel.animator = bar.GetComponent<eng::Animator>();
    panel.imgsWoodPanel = {&wood, &trim};
    panel.objChilds = {&shop, &worlds};
    // Stays last, when the animator, both wood images and both buttons are already assigned.
    panel.EnableLowerPanel(false);
}

void BuildObjectiveBanner(eng::Entity& root) {
    eng::Entity& banner = Element(root, "Cut_In_Action_Yes", {0.5f, 0.5f}, {0, 420}, {860, 190}).entity();
    eng::Entity& window = Fill(banner, "Window").entity();
    AddImage(window, "panel_header");
    eng::Text& objective = AddText(Fill(window, "Objective").entity(), "", 58, eng::Alignment::MiddleCenter);
    // The name given to Banner is that of the child made above, so the two must be changed
    // together.
    auto& animator = banner.AddComponent<eng::Animator>(panel_animations::Banner("Window"));
    banner.AddComponent<Cut_In_Action_Yes>(&animator, &window).txtObjective = &objective;
}

void BuildOverlays(eng::Entity& root, eng::Entity& canvas) {
    eng::Entity& fade = Fill(root, "Fade_Screen").entity();
    eng::Image& dark = AddImage(fade, "", {0, 0, 0, 0}, true);
    // The image is a pointer target even at zero alpha, so it starts disabled to leave the HUD
    // under it open to taps.
    dark.SetEnabled(false);
    fade.AddComponent<Fade_Screen>().imgFadeScreen = &dark;

    eng::Entity& block = Fill(root, "Tap_Block").entity();
    AddImage(block, "", {0, 0, 0, 0}, true);
    block.SetActive(false);
    // The blocker sits on the root, not on the element it switches, which starts inactive.
    root.AddComponent<Tap_Blocker>().objTapBlock = &block;

    // The builder captures nothing, so it can be run long after this function has returned. It
    // creates the indicator without a parent, and whoever instantiates the template places it.
    root.world().RegisterTemplate(kTargetIndicatorTemplate, [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity(kTargetIndicatorTemplate);
        e.AddComponent<eng::UIRect>().sizeDelta = {96, 96};
        AddImage(e, "button_red");
        AddText(Fill(e, "Mark").entity(), "!", 64, eng::Alignment::MiddleCenter);
        e.AddComponent<TargetIndicator>();
        return e;
    });
    auto& indicators = root.AddComponent<TargetIndicatorController>();
    indicators.canvas = canvas.GetComponent<eng::Canvas>();
    indicators.TargetIndicatorPrefab = kTargetIndicatorTemplate;
}

}  // namespace

eng::Entity& BuildHud(eng::Entity& canvas) {
    eng::World& world = canvas.world();
    EnsureAtlas(world);
    eng::Entity& root = Fill(canvas, "HUD").entity();

    eng::Entity& upper = MenuBar(root, "Upper_Bar", true, kUpperBarHeight);
    // Null when the returned entity has no Resource_Bar; the camera step below then counts the
    // opened height as 0.
    const Resource_Bar* currencies = hud::BuildCurrencyBar(upper).GetComponent<Resource_Bar>();
    // The hired workers, under the currencies at the right.
    eng::Entity& workers = Element(upper, "Worker_Count", {1, 0}, {-40, 10}, {300, 80}).entity();
    auto& workerCount = workers.AddComponent<Worker_Count>();
    workerCount.txtWorkerCount = &AddText(workers, "0", 56, eng::Alignment::MiddleRight);
    workerCount.animator = &workers.AddComponent<eng::Animator>(panel_animations::IconShake());
    hud::BuildSpeedBadge(root, upper);
    hud::BuildSpeedToggle(upper);
    // One component on the root holds the animators of both bars, the upper one set here and the
    // lower one in BuildLowerBar.
    auto& panel = root.AddComponent<Lower_Panel>();
    panel.animatorUpper = upper.GetComponent<eng::Animator>();
    BuildLowerBar(root, panel);
    BuildObjectiveBanner(root);

    // Panels above the bars, flying icons above the panels, the toast above both (it may answer
    // a tap in a panel), overlays above everything.
    eng::Entity& panels = Fill(root, "Panels").entity();
    panels.AddComponent<Panel_Spawner>().panelParentTo = &panels;
    hud::BuildRequestPanel(panels);
    hud::BuildHouseHealingUpgradePanel(panels);
    hud::BuildDailymanPanel(panels);
    hud::BuildPassiveIncomePanel(panels);
    hud::BuildReviewManPanel(panels);
    hud::BuildWisemanPanels(panels);
    hud::BuildPortalPanel(panels);
    hud::BuildPortalEntrancePanel(panels);
    hud::BuildShopPanel(panels);
    hud::BuildStarterPackPanel(panels);
    hud::BuildMerchantPanel(panels);
    hud::BuildCoinFlyEffects(Fill(root, "Coin_Fly").entity());
    hud::BuildToast(root);
    BuildOverlays(root, canvas);
    // The camera frames the King between the bars, the currency bar open or not.
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world)) {
        camera->hudCanvas = canvas.GetComponent<eng::Canvas>();
        const float open = currencies ? currencies->expandHeight : 0;
        // The taller of the closed bar and the opened currency list counts. With expandHeight 200
        // the top is 24 + 260 + 16 = 300, with 400 it is 24 + 400 + 16 = 440; the bottom is 230 +
        // 16 = 246 either way.
        camera->hudTop = kUpperBarTop + std::max(kUpperBarHeight, open) + kCoverMargin;
        camera->hudBottom = kLowerBarHeight + kCoverMargin;
    }
    return root;
}

}  // namespace game
