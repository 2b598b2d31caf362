// The daily announcement's view, built in code in canvas units of the 1080x1920 reference: the
// stage (a banner across the top and a group of villagers to tap at the bottom) and the panel
// (a shade, a window with the day, the title, the feature's picture, two descriptions and OK).
#include <iterator>

#include "engine/ui/button.h"
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"
#include "game/visitors/dailyman_panel.h"

namespace game::hud {
namespace {

constexpr float kWidth = 860;
constexpr float kHeight = 1180;
const eng::Color kBand{0.18f, 0.12f, 0.28f, 0.85f};

// One picture per feature kind, in the panel's order.
constexpr const char* kIllustrationSprites[Dailyman_Panel::kIllustrations] = {
    "beast_boar",   "worker_explorer", "icon_gem",    "worker_miner", "museum",
    "icon_stamina", "throne",          "portal_ruin", "dungeon",      "portal_open"};
constexpr const char* kVillagers[] = {"worker_builder", "worker_miner", "worker_farmer"};

eng::Text& WrappedText(eng::Entity& window, const char* name, float y, float height, float size) {
    eng::Text& t = AddText(Element(window, name, {0.5f, 1}, {0, y}, {760, height}).entity(), "", size,
                           eng::Alignment::MiddleCenter, kPanelInk);
    t.wrap = true;
    return t;
}

// The banner across the top and the villagers to tap; both hidden until an announcement.
void BuildStage(eng::Entity& parent, Dailyman_Panel& p) {
    eng::Entity& stage = Fill(parent, "Dailyman_Stage").entity();
    eng::Entity& background = Fill(stage, "Background").entity();
    eng::Entity& band = Element(background, "Window", {0.5f, 1}, {0, -330}, {1080, 220}).entity();
    AddImage(band, "", kBand);
    AddText(Fill(band, "Text").entity(), "Something new in the village!", 60, eng::Alignment::MiddleCenter);
    band.SetActive(false);
    p.backgroundAnimator = &background.AddComponent<eng::Animator>(panel_animations::Banner("Window"));
    background.SetActive(false);

    eng::Entity& group = Element(stage, "Group_Character", {0.5f, 0}, {0, 420}, {720, 360}).entity();
    AddImage(group, "panel_frame", eng::Color::White(), true);
    for (std::size_t i = 0; i < std::size(kVillagers); ++i)
        AddImage(Element(group, kVillagers[i], {0.5f, 0.5f}, {-220.0f + 220.0f * static_cast<float>(i), 40},
                         {180, 180})
                     .entity(),
                 kVillagers[i]);
    // Kept clear of the frame's wooden border, which takes about 50 units on each side.
    AddText(Element(group, "Tap", {0.5f, 0}, {0, 40}, {600, 80}).entity(), "Tap to hear the news", 44,
            eng::Alignment::MiddleCenter, kPanelInk);
    p.btnTapToPopPanel = &group.AddComponent<eng::Button>();
    p.objGroupCharacter = &group;
    group.SetActive(false);
}

}  // namespace

void BuildDailymanPanel(eng::Entity& panels) {
    eng::Entity& holder = Fill(panels, "Dailyman").entity();
    eng::Entity& root = Fill(holder, "Dailyman_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 20}, {kWidth, kHeight});
    eng::Entity& shade = frame.shade;
    eng::Entity& window = frame.window;
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    root.AddComponent<
        Dailyman_Panel>(Base_Panel::Objects{{&shade, &window}, {}, &animator}, [&](Dailyman_Panel& p) {
        BuildStage(holder, p);
        eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
        AddImage(header, "panel_header");
        p.txtDay = &AddText(Fill(header, "Day").entity(), "", 60, eng::Alignment::MiddleCenter);
        eng::Entity& badge = Element(window, "Day Badge", {1, 1}, {-40, -40}, {120, 120}).entity();
        AddImage(badge, "button_round");
        p.txtDayCopy = &AddText(Fill(badge, "Day").entity(), "", 64, eng::Alignment::MiddleCenter);
        p.txtTitle = &WrappedText(window, "Title", -170, 100, 66);
        eng::Entity& pictures = Element(window, "Illustrations", {0.5f, 1}, {0, -300}, {320, 320}).entity();
        for (const char* sprite : kIllustrationSprites) {
            eng::Entity& picture = Fill(pictures, sprite).entity();
            AddImage(picture, sprite);
            picture.SetActive(false);
            p.objIllustrations.emplace_back(&picture);
        }
        p.txtDesc = &WrappedText(window, "Description", -650, 150, 48);
        p.txtDesc2 = &WrappedText(window, "Description 2", -810, 150, 44);
        eng::Entity& ok = Element(window, "OK", {0.5f, 0}, {0, 70}, {360, 130}).entity();
        AddImage(ok, "button_wide", eng::Color::White(), true);
        AddText(Fill(ok, "Label").entity(), "OK", 60, eng::Alignment::MiddleCenter);
        p.btnOkay = &ok.AddComponent<eng::Button>();
    });
    // The stage lies beneath the panel's window.
    root.transform().SetAsLastSibling();
}

}  // namespace game::hud
