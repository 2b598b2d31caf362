// The reviewer's panel, built in code in canvas units of the 1080x1920 reference: a window with a
// close button and two views, the rating question (five stars, or not yet) and the feedback view
// (send a mail, or OK), the second popping in when it is switched to.
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"
#include "game/visitors/review_man_panel.h"

namespace game::hud {
namespace {

constexpr float kWidth = 860;
constexpr float kHeight = 900;

eng::Text& Prose(eng::Entity& view, const char* name, const char* text, float y, float size) {
    eng::Text& t = AddText(Element(view, name, {0.5f, 1}, {0, y}, {740, 220}).entity(), text, size,
                           eng::Alignment::MiddleCenter, kPanelInk);
    t.wrap = true;
    return t;
}

}  // namespace

void BuildReviewManPanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "ReviewMan_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 20}, {kWidth, kHeight});
    eng::Entity& window = frame.window;
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    root.AddComponent<ReviewManPanel>(
        Base_Panel::Objects{{&frame.shade, &window}, {}, &animator}, [&](ReviewManPanel& p) {
            eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
            AddImage(header, "panel_header");
            AddText(Fill(header, "Title").entity(), "Enjoying the village?", 56, eng::Alignment::MiddleCenter);
            p.btnClose = &TextButton(window, "Close", "button_close", "", {1, 1}, {-10, -10}, {120, 120});

            eng::Entity& rate = Fill(window, "Rate Us").entity();
            Prose(rate, "Question", "Would you give us five stars?", -220, 58);
            AddImage(Element(rate, "Picture", {0.5f, 1}, {0, -440}, {200, 200}).entity(), "emoji_idea");
            p.btn5Star = &TextButton(rate, "Five Stars", "button_wide", "5 Stars!", {0.5f, 0}, {-190, 70}, {340, 130});
            p.btnNo5Star = &TextButton(rate, "Not Yet", "button_grey", "Not yet", {0.5f, 0}, {190, 70}, {340, 130});
            p.objRateUsPanel = &rate;

            eng::Entity& mail = Fill(window, "Email Us").entity();
            Prose(mail, "Ask", "Tell us what would make the village better. We read every mail.", -240, 52);
            p.btnSendFeedback =
                &TextButton(mail, "Send Feedback", "button_blue", "Write to us", {0.5f, 0}, {-190, 70}, {340, 130});
            p.btnOkayFeedback = &TextButton(mail, "Okay", "button_wide", "OK", {0.5f, 0}, {190, 70}, {340, 130});
            p.animEmailUsPanel = &mail.AddComponent<eng::Animator>(panel_animations::Panel());
            mail.SetActive(false);
            p.objEmailUsPanel = &mail;
        });
}

}  // namespace game::hud
