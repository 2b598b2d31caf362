// The three wise men's panels, built in code in canvas units of the 1080x1920 reference. Each is
// a shade taking the taps behind it and a window with the wise man's picture, the bar of his
// stay, his gift or its amount, the offer's line, Close and the watch button (with the finger of
// his feature hint beside it).
#include <string>

#include "engine/ui/button.h"
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"
#include "game/visitors/wiseman_healer_panel.h"
#include "game/visitors/wiseman_panel.h"
#include "game/visitors/wiseman_speed_panel.h"

namespace game::hud {
namespace {

constexpr float kWidth = 860;
constexpr float kHeight = 900;
constexpr eng::Vec2 kButtonSize{340, 120};
constexpr float kRowY = 80;  // the buttons' centre above the window's bottom
constexpr float kBarInset = 6;

// What every wise man's panel shows, made under its window.
struct Wise_View {
    eng::Entity& root;
    eng::Entity& shade;
    eng::Entity& window;
    eng::Animator& animator;
    eng::Image* stay = nullptr;
    eng::Text* amount = nullptr;
    eng::Text* offer = nullptr;
    eng::Button* close = nullptr;
    eng::Button* watch = nullptr;
    eng::Entity* finger = nullptr;
};

eng::Button& LabelButton(eng::Entity& parent, const char* name, const char* sprite, const char* label, float x) {
    eng::Entity& b = Element(parent, name, {0.5f, 0}, {x, kRowY}, kButtonSize).entity();
    AddImage(b, sprite, eng::Color::White(), true);
    AddText(Fill(b, "Label").entity(), label, 50, eng::Alignment::MiddleCenter);
    return b.AddComponent<eng::Button>();
}

// The stay's bar, full until the panel reads the time left.
eng::Image& StayBar(eng::Entity& window) {
    eng::Entity& frame = Element(window, "Stay", {0.5f, 1}, {0, -430}, {560, 44}).entity();
    AddImage(frame, "bar_frame");
    eng::UIRect& fill = Fill(frame, "Fill");
    fill.SetOffsetMin({kBarInset, kBarInset});
    fill.SetOffsetMax({-kBarInset, -kBarInset});
    eng::Image& bar = AddImage(fill.entity(), "bar_fill");
    bar.fillMethod = eng::FillMethod::Horizontal;
    return bar;
}

Wise_View BuildWiseView(eng::Entity& panels, const char* name, const char* title, const char* picture) {
    eng::Entity& root = Fill(panels, name).entity();
    const Panel_Frame frame = PanelFrame(root, {0, 40}, {kWidth, kHeight});
    eng::Entity& header = Element(frame.window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
    AddImage(header, "panel_header");
    AddText(Fill(header, "Title").entity(), title, 60, eng::Alignment::MiddleCenter);
    AddImage(Element(frame.window, "Wise Man", {0.5f, 1}, {0, -120}, {260, 260}).entity(), picture);
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    Wise_View v{root, frame.shade, frame.window, animator};
    v.stay = &StayBar(frame.window);
    v.amount = &AddText(Element(frame.window, "Amount", {0.5f, 1}, {0, -520}, {600, 90}).entity(), "", 64,
                        eng::Alignment::MiddleCenter, kPanelInk);
    v.offer = &AddText(Element(frame.window, "Offer", {0.5f, 1}, {0, -630}, {780, 120}).entity(), "", 46,
                       eng::Alignment::MiddleCenter, kPanelInk);
    v.offer->wrap = true;
    v.close = &LabelButton(frame.window, "Close", "button_red", "Later", -200);
    v.watch = &LabelButton(frame.window, "Watch", "button_blue", "Watch video", 200);
    eng::Entity& finger = Element(v.watch->entity(), "Finger", {0.5f, 0}, {90, -70}, {110, 110}).entity();
    AddImage(finger, "hint_finger");
    finger.SetActive(false);
    v.finger = &finger;
    return v;
}

Base_Panel::Objects ObjectsOf(Wise_View& v) { return {{&v.shade, &v.window}, {}, &v.animator}; }

void AssignTimed(Wiseman_Timed_Panel& p, const Wise_View& v) {
    p.imgTimerFillAmount = v.stay;
    p.txtAmount = v.amount;
    p.txtsRequestReward = v.offer;
    p.btnClose = v.close;
    p.btnWatchAds = v.watch;
    p.objTutorial = v.finger;
}

}  // namespace

void BuildWisemanPanels(eng::Entity& panels) {
    Wise_View advice = BuildWiseView(panels, "Wiseman_Panel", "Wise Man", "visitor_wiseman");
    advice.root.AddComponent<Wiseman_Panel>(ObjectsOf(advice), [&](Wiseman_Panel& p) {
        p.imgTimerFillAmount = advice.stay;
        p.txtAmount = advice.amount;
        p.txtsRequestReward = advice.offer;
        p.btnClose = advice.close;
        p.btnWatchAds = advice.watch;
        p.tutorialFingerAction = advice.finger;
        // The gift's icon, left of its amount.
        p.imgReward = &AddImage(Element(advice.window, "Gift", {0.5f, 1}, {-200, -520}, {90, 90}).entity(), "icon_food");
    });

    Wise_View healer = BuildWiseView(panels, "Wiseman_Healer_Panel", "Healer", "visitor_healer");
    healer.root.AddComponent<Wiseman_Healer_Panel>(ObjectsOf(healer), [&](Wiseman_Healer_Panel& p) {
        AssignTimed(p, healer);
        p.txtAmountWorkerOnTop = &AddText(Element(healer.window, "Workers", {0.5f, 1}, {0, -370}, {600, 60}).entity(),
                                          "", 48, eng::Alignment::MiddleCenter, kPanelInk);
    });

    Wise_View speed = BuildWiseView(panels, "Wiseman_Speed_Panel", "Super Speed", "visitor_speed");
    speed.root.AddComponent<Wiseman_Speed_Panel>(ObjectsOf(speed),
                                                 [&](Wiseman_Speed_Panel& p) { AssignTimed(p, speed); });
}

}  // namespace game::hud
