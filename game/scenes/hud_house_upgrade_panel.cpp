// The bed-upgrade panel's view, built in code in canvas units of the 1080x1920 reference: a
// shade taking the taps behind it, a window with the upgrade's time and the beds it brings, the
// gem price, Decline and the start button in its three forms (pay, not enough, free), the note
// that a builder is needed, and the hint line for what is missing.
#include <string>

#include "engine/ui/button.h"
#include "game/presentation/not_enough_cost_hint.h"
#include "game/presentation/panel_animations.h"
#include "game/requests/house_healing_upgrade_panel.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

constexpr float kWidth = 860;
constexpr float kHeight = 760;
constexpr eng::Vec2 kButtonSize{340, 120};
constexpr float kRowY = 80;  // the buttons' centre above the window's bottom
const eng::Color kAlert{0.85f, 0.2f, 0.1f, 1};

// A button with its price: the gem icon and the amount beside the label.
eng::Button& PriceButton(House_Healing_Upgrade_Panel& p, eng::Entity& parent, const char* name, const char* sprite,
                         const std::string& label, float x, bool withPrice) {
    eng::Entity& b = Element(parent, name, {0.5f, 0}, {x, kRowY}, kButtonSize).entity();
    AddImage(b, sprite, eng::Color::White(), true);
    // A plain button: the panel's buttons answer at once (the tap blocker is the HUD's).
    auto& button = b.AddComponent<eng::Button>();
    AddText(Element(b, "Label", {0.5f, 0.5f}, {withPrice ? -60.0f : 0.0f, 0}, {220, 100}).entity(), label, 48,
            eng::Alignment::MiddleCenter);
    if (withPrice) {
        p.imgCosts.emplace_back(&AddImage(Element(b, "Gem", {0.5f, 0.5f}, {80, 0}, {60, 60}).entity(), "icon_gem"));
        p.txtCosts.emplace_back(
            &AddText(Element(b, "Price", {0.5f, 0.5f}, {135, 0}, {70, 90}).entity(), "", 48, eng::Alignment::MiddleLeft));
    }
    return button;
}

eng::Entity& Form(eng::Entity& window, const char* name) {
    eng::Entity& e = Fill(window, name).entity();
    e.SetActive(false);
    return e;
}

}  // namespace

void BuildHouseHealingUpgradePanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "House_Healing_Upgrade_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 40}, {kWidth, kHeight});
    eng::Entity& shade = frame.shade;
    eng::Entity& window = frame.window;
    eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
    AddImage(header, "panel_header");
    AddText(Fill(header, "Title").entity(), "More beds", 60, eng::Alignment::MiddleCenter);
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    root.AddComponent<House_Healing_Upgrade_Panel>(
        Base_Panel::Objects{{&shade, &window}, {}, &animator}, [&](House_Healing_Upgrade_Panel& p) {
            AddImage(Element(window, "House", {0.5f, 1}, {0, -120}, {200, 200}).entity(), "house_wood");
            p.txtsRequestReward = &AddText(Element(window, "Reward", {0.5f, 1}, {0, -370}, {780, 90}).entity(), "",
                                           52, eng::Alignment::MiddleCenter, kPanelInk);
            AddImage(Element(window, "Clock", {0.5f, 1}, {-170, -470}, {70, 70}).entity(), "icon_clock");
            p.txtUpgradeTo = &AddText(Element(window, "Time", {0.5f, 1}, {40, -470}, {360, 80}).entity(), "", 48,
                                      eng::Alignment::MiddleLeft, kPanelInk);
            eng::Entity& note = Element(window, "Need More Builder", {0.5f, 0}, {0, kRowY + 110}, {780, 70}).entity();
            AddText(note, "A free builder is needed", 44, eng::Alignment::MiddleCenter, kAlert);
            note.SetActive(false);
            p.objNeedMoreBuilder = &note;
            eng::Entity& hintLine = Element(window, "Hint", {0.5f, 0}, {0, kRowY + 180}, {780, 70}).entity();
            auto& hint = hintLine.AddComponent<Not_Enough_Cost_Hint>();
            eng::Entity& hintText = Fill(hintLine, "Text").entity();
            hint.txt = &AddText(hintText, "", 44, eng::Alignment::MiddleCenter, kAlert);
            hint.obj = &hintText;
            hintText.SetActive(false);
            p.not_Enough_Cost_Hint = &hint;
            p.btnNo = &PriceButton(p, window, "No", "button_red", "Later", -200, false);
            eng::Entity& enough = Form(window, "Enough");
            p.btnEnough = &PriceButton(p, enough, "Button Enough", "button_wide", "Upgrade", 200, true);
            p.objEnough = &enough;
            eng::Entity& notEnough = Form(window, "Not Enough");
            p.btnNotEnough = &PriceButton(p, notEnough, "Button Not Enough", "button_grey", "Upgrade", 200, true);
            p.objNotEnough = &notEnough;
            eng::Entity& free = Form(window, "Free");
            p.btnFree = &PriceButton(p, free, "Button Free", "button_blue", "Free", 200, false);
            p.objFree = &free;
        });
}

}  // namespace game::hud
