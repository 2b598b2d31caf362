/*
 * Builds the loading screen as two separate canvases: an overlay with the background and title,
 * and above it the controller's canvas with the bar and the terms panel. Small helpers create
 * centred elements, and the builders store what the controller needs in its references. Init comes
 * last, because it wires the buttons and applies the look through those references. The overlay is
 * no child of the controller, so it still covers the play scene after the controller's entity is
 * destroyed.
 */
#include "game/scenes/loading_scene.h"

#include "engine/anim/controller_builder.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/game_setting_data.h"
#include "game/scenes/load_scene_controller.h"
#include "game/scenes/loading_screen_dont_destroy.h"

namespace game {
namespace {

constexpr int kOverlaySortOrder = 100;

// Both anchors sit at the parent's centre, so size is the element's real size and centre its
// offset from there, with y upward.
eng::UIRect& Element(eng::World& w, const char* name, eng::Entity& parent, eng::Vec2 centre, eng::Vec2 size) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::UIRect>();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.anchoredPosition = centre;
    r.sizeDelta = size;
    return r;
}

eng::Image& Box(eng::World& w, const char* name, eng::Entity& parent, eng::Vec2 centre, eng::Vec2 size, eng::Color c) {
    auto& img = Element(w, name, parent, centre, size).entity().AddComponent<eng::Image>();
    img.color = c;
    return img;
}

eng::Text& Label(eng::World& w, const char* name, eng::Entity& parent, eng::Vec2 centre, eng::Vec2 size,
                 const char* text, float fontSize) {
    auto& t = Element(w, name, parent, centre, size).entity().AddComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = eng::Alignment::MiddleCenter;
    // Some labels lie over buttons of the same size; as raycast targets they would take the taps
    // meant for the button.
    t.raycastTarget = false;
    return t;
}

eng::Entity& Canvas(eng::World& w, const char* name, int sortOrder) {
    eng::Entity& e = w.CreateEntity(name);
    e.AddComponent<eng::Canvas>().sortOrder = sortOrder;
    return e;
}

// States without clips: each lasts a second, long enough for the panel's look to follow.
eng::Animator& AnimatorWith(eng::Entity& e, const char* name, std::initializer_list<const char*> states) {
    eng::ControllerBuilder b(name);
    for (const char* s : states) b.State(s, nullptr);
    eng::ControllerResult r = b.Build();
    // A failed build is only logged: the animator is still added, with an empty controller, so the
    // caller gets its reference either way.
    if (!r.controller) eng::Log::Error(std::string("Loading scene >> animator '") + name + "' did not build");
    return e.AddComponent<eng::Animator>(r.controller);
}

void BuildOverlay(eng::World& w, Load_Scene_Controller& c) {
    eng::Entity& overlay = Canvas(w, "Loading_Screen_Dont_Destroy", kOverlaySortOrder);
    auto& screen = overlay.AddComponent<Loading_Screen_Dont_Destroy>();
    overlay.AddComponent<eng::CanvasGroup>();  // the blend fades it out
    eng::UIRect& backgroundRect = Element(w, "Background", overlay, {}, {});
    backgroundRect.Stretch();
    eng::Entity& background = backgroundRect.entity();
    background.AddComponent<eng::Image>().color = eng::ParseHtmlColor("#2E5E3A");
    eng::Animator& blend = AnimatorWith(overlay, "Loading_Screen_Blend", {"Idle", "Blend"});
    // Off until the overlay's Blend enables it, so the blend animation does not run during the
    // load.
    blend.SetEnabled(false);
    screen.animator = &blend;
    eng::Text& title = Label(w, "Title", background, {0, 420}, {900, 200}, "VILLAGE", 120);
    title.bold = true;
    // Title and portal text share one place; ApplyLook shows the title for look 0 and the portal
    // text for look 1.
    c.objsVLM.push_back(&title.entity());
    eng::Text& portal = Label(w, "Portal_Warp", background, {0, 420}, {900, 200}, "Warping...", 100);
    c.objPortalWarp = &portal.entity();
}

void BuildBar(eng::World& w, eng::Entity& root, Load_Scene_Controller& c) {
    eng::Entity& bar = Element(w, "Loading_Bar", root, {0, -600}, {800, 200}).entity();
    c.objLoadingBar = &bar;
    c.imgLoadingFillBox = &Box(w, "Fill_Box", bar, {0, 0}, {800, 60}, eng::Color::White());
    // The fill sits 10 units inside the box at each side and 8 at top and bottom. White is only a
    // start colour; ApplyLook replaces it from the lists below.
    eng::Image& fill = Box(w, "Fill", c.imgLoadingFillBox->entity(), {0, 0}, {780, 44}, eng::Color::White());
    fill.fillMethod = eng::FillMethod::Horizontal;
    c.imgLoadingFill = &fill;
    // The texts stand on the plain background, light on dark, clear of the bar's two colours.
    eng::Text& percent = Label(w, "Percent", bar, {0, 75}, {780, 60}, "0%", 44);
    percent.bold = true;
    percent.color = eng::ParseHtmlColor("#FFF4DC");
    c.txtLoadingPercent = &percent;
    c.txtLoadingText = &Label(w, "Status", bar, {0, -80}, {800, 60}, "Loading World", 40);
    c.txtLoadingText->color = eng::ParseHtmlColor("#FFF4DC");
    c.fillAmountColors = {eng::ParseHtmlColor("#F2C14E"), eng::ParseHtmlColor("#B388FF")};
    c.fillBoxColors = {eng::ParseHtmlColor("#5B3A1E"), eng::ParseHtmlColor("#2A1B4D")};
}

void BuildTerms(eng::World& w, eng::Entity& root, Load_Scene_Controller& c) {
    // A light dim and a panel below the title, which stays in sight.
    eng::Image& dim = Box(w, "Term_Of_Use", root, {}, {}, {0, 0, 0, 0.35f});
    dim.entity().GetComponent<eng::UIRect>()->Stretch();
    eng::Entity& terms = dim.entity();
    c.objTermOfUse = &terms;
    // The state names must match the strings the controller passes to Play.
    c.termOfUseBackgroundAnimator = &AnimatorWith(terms, "Term_Of_Use_Background", {"Idle", "Fade Out"});
    // Spans y from -650 to 250, below the title's lower edge at 320 but over the bar area, whose
    // top is at -500, so the bar must be hidden while the panel is up, as OnStart does.
    eng::Image& panel = Box(w, "Panel", terms, {0, -200}, {900, 900}, eng::ParseHtmlColor("#FFF4DC"));
    c.termOfUseAnimator = &AnimatorWith(panel.entity(), "Term_Of_Use", {"Idle", "Show", "Yes"});
    Label(w, "Title", panel.entity(), {0, 330}, {800, 100}, "Terms of Use", 60).color = eng::ParseHtmlColor("#5B3A1E");
    Label(w, "Body", panel.entity(), {0, 100}, {800, 300},
          "By playing you accept our terms of use and privacy policy.", 40)
        .color = eng::ParseHtmlColor("#5B3A1E");
    eng::Image& privacy = Box(w, "Privacy_Policy", panel.entity(), {0, -90}, {600, 110}, eng::ParseHtmlColor("#7FA7D9"));
    c.txtPrivacyPolicy = &Label(w, "Text", privacy.entity(), {}, {600, 110}, "Privacy Policy", 40);
    c.btnPrivacyPolicy = &privacy.entity().AddComponent<eng::Button>();
    // Two lines: that nothing opened, and the address to type in by hand.
    eng::Text& toast = Label(w, "Toast", panel.entity(), {0, -205}, {840, 90}, "", 28);
    toast.color = eng::ParseHtmlColor("#B8483A");
    // Hidden until ShowToast; it fits the gap between the two buttons, from -250 to -160.
    toast.entity().SetActive(false);
    c.txtToast = &toast;
    eng::Image& okay = Box(w, "Okay", panel.entity(), {0, -320}, {600, 120}, eng::ParseHtmlColor("#6CBF5B"));
    Label(w, "Text", okay.entity(), {}, {600, 120}, "Accept", 48);
    c.btnTermOfUseOkay = &okay.entity().AddComponent<eng::Button>();
    // Starts hidden; OnStart shows it only when the terms still have to be accepted.
    terms.SetActive(false);
}

}  // namespace

Load_Scene_Controller& BuildLoadingScene(eng::World& w, std::shared_ptr<const Save> save,
                                         const std::string& privacyPolicyUrl) {
    // One above the overlay, so the bar and the panel draw over its background.
    eng::Entity& root = Canvas(w, "Load_Scene_Controller", kOverlaySortOrder + 1);
    auto& c = root.AddComponent<Load_Scene_Controller>();
    c.save = std::move(save);
    // An empty address falls back to the one in default-constructed settings.
    c.privacyPolicyUrl = privacyPolicyUrl.empty() ? GameSettingData{}.privacyPolicyUrl : privacyPolicyUrl;
    BuildOverlay(w, c);
    BuildBar(w, root, c);
    BuildTerms(w, root, c);
    c.Init();
    return c;
}

}  // namespace game
