// The away income's panel, built in code in canvas units of the 1080x1920 reference: a window
// with a welcome, the time away, a row per currency (food, wood, stone) and the two collects.
// The rows stack, so a currency with nothing gathered leaves no gap between the others.
// Under automatic ordering the income is collected as a player would: the pile opens the panel
// and Collect takes it, a second of engine time apart.
#include "engine/scene/routine.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/play_scene_controller.h"
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"
#include "game/visitors/passive_income_panel.h"

namespace game::hud {
namespace {

constexpr float kWidth = 820;
constexpr float kHeight = 980;
// Three rows take 370 units and end at -770, while the collect buttons reach up to -780 in this
// 980-unit window. A fourth row would run into them unless the window grows.
constexpr float kRowsTop = -400;
constexpr float kRowWidth = 520;
constexpr float kRowHeight = 110;
constexpr float kRowGap = 20;
// The order here is the order of passive_Income_Items: 0 is food, 1 is wood, 2 is stone. Whoever
// fills the items by index depends on it.
constexpr const char* kRowIcons[] = {"icon_food", "icon_wood", "icon_stone"};

eng::Entity& Rows(eng::Entity& window, std::size_t count) {
    // There is one gap fewer than there are rows: 130 * 3 - 20 = 370. The count has to be at least
    // one, or the height turns negative.
    const float height = (kRowHeight + kRowGap) * static_cast<float>(count) - kRowGap;
    eng::Entity& rows = Element(window, "Rows", {0.5f, 1}, {0, kRowsTop}, {kRowWidth, height}).entity();
    auto& stack = rows.AddComponent<eng::VerticalLayoutGroup>();
    stack.spacing = kRowGap;
    stack.childAlignment = eng::Alignment::UpperCenter;
    // Rows keep their own 110 units instead of being spread over the full height, so with one
    // switched off the others close up from the top.
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    return rows;
}

// The row's position is left at zero because the layout group places it. It starts switched off,
// and item.obj is the handle for showing it once there is an amount.
Passive_Income_Item& Row(eng::Entity& rows, const char* icon) {
    eng::Entity& row = Element(rows, icon, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight}).entity();
    AddImage(Element(row, "Icon", {0, 0.5f}, {30, 0}, {100, 100}).entity(), icon);
    eng::Text& amount = AddText(Element(row, "Amount", {0, 0.5f}, {170, 0}, {330, 100}).entity(), "", 64,
                                eng::Alignment::MiddleLeft, kPanelInk);
    auto& item = row.AddComponent<Passive_Income_Item>();
    item.obj = &row;
    item.txt = &amount;
    row.SetActive(false);
    return item;
}

// Plays the two taps for the player. A shown pile starts the Collect routine, which tests the
// panel's state again after its waits, since the player can act in between.
class Away_Income_Auto_Collect : public eng::Component, public Holder_Access {
public:
    static constexpr float kTapSeconds = 1;

    // To be called once, right after the component is added: each call would register both
    // listeners again. Only the onInit listener sets isReady, and Collect makes no move until it
    // is set.
    void Serve(Passive_Income_Panel& p) {
        panel = &p;
        Listen(Play_Scene_Controller::onInit, [this] { isReady = true; });
        Listen(Passive_Income_Panel::onPileChange, [this](bool isShow) {
            // A vanishing pile does not stop a running routine; Collect notices it through
            // isShowPile and ends without a tap.
            if (!isShow) return;
            // At most one routine runs: a new signal drops the old one and its waiting starts
            // over, so one pile is not collected by two routines.
            StopRoutine(collect_);
            collect_ = StartRoutine(Collect());
        });
    }

private:
    eng::Routine Collect() {
        while (!isReady) co_await eng::NextFrame{};
        co_await eng::WaitSeconds(kTapSeconds);
        while (Cinematic_State::isUsing.get()) co_await eng::NextFrame{};
        // The order mode is read only now, after the waiting, so a switch made meanwhile counts.
        // Giving up here is final until the next pile signal.
        if (!IsAutomaticOrder() || !panel || !panel->isShowPile()) co_return;
        // The player may have opened the panel already; then only the second tap is left to do.
        if (!panel->IsShow()) panel->OpenPassiveIncomePanel();
        co_await eng::WaitSeconds(kTapSeconds);
        // Everything is tested once more because a second has passed: the player may have
        // collected or closed the panel, or the panel may be gone.
        if (panel && panel->IsShow() && panel->isShowPile()) panel->OnCollectButtonTap();
    }

    eng::Ref<Passive_Income_Panel> panel;
    bool isReady = false;
    eng::RoutineHandle collect_;
};

}  // namespace

void BuildPassiveIncomePanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "Passive_Income_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 20}, {kWidth, kHeight});
    eng::Entity& window = frame.window;
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    auto& panel = root.AddComponent<Passive_Income_Panel>(
        Base_Panel::Objects{{&frame.shade, &window}, {}, &animator}, [&](Passive_Income_Panel& p) {
            eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
            AddImage(header, "panel_header");
            AddText(Fill(header, "Title").entity(), "Welcome back!", 60, eng::Alignment::MiddleCenter);
            AddImage(Element(window, "Clock", {0.5f, 1}, {-250, -200}, {110, 110}).entity(), "icon_clock");
            p.txtOfflineTime = &AddText(Element(window, "Away", {0.5f, 1}, {60, -200}, {480, 110}).entity(), "",
                                        58, eng::Alignment::MiddleLeft, kPanelInk);
            eng::Entity& rows = Rows(window, std::size(kRowIcons));
            for (const char* icon : kRowIcons) p.passive_Income_Items.emplace_back(&Row(rows, icon));
            p.btnCollect = &TextButton(window, "Collect", "button_wide", "Collect", {0.5f, 0}, {-190, 70}, {340, 130});
            p.btnCollectAds =
                &TextButton(window, "Collect Ads", "button_blue", "Watch: x2", {0.5f, 0}, {190, 70}, {340, 130});
        });
    // Added last because Serve needs the finished panel, which AddComponent returned above.
    root.AddComponent<Away_Income_Auto_Collect>().Serve(panel);
}

}  // namespace game::hud
