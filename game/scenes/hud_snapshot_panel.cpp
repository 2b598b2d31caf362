// The save-snapshot panel, built in code in canvas units of the 1080x1920 reference: a list of
// rows (a row loads its snapshot, its red button deletes it) and the buttons that take a
// snapshot, go back to the normal save and close the panel. Rows come from a template.
#include "engine/scene/world.h"
#include "game/debug/snapshot_item.h"
#include "game/debug/snapshot_panel.h"
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

constexpr float kWidth = 860;
constexpr float kHeight = 1300;
constexpr float kListWidth = 760;
constexpr float kRowHeight = 140;
constexpr float kGap = 20;

eng::Entity& SnapshotRow(eng::World& w) {
    eng::Entity& row = w.CreateEntity("Snapshot_Item");
    auto& rect = row.AddComponent<eng::UIRect>();
    rect.sizeDelta = {kListWidth, kRowHeight};
    AddImage(row, "panel_frame", eng::Color::White(), true);
    auto& item = row.AddComponent<Snapshot_Item>();
    item.obj = &row;
    item.btn = &row.AddComponent<eng::Button>();
    item.txt = &Label(row, "Name", {0, 0.5f}, {40, 0}, {500, kRowHeight}, 56, eng::Alignment::MiddleLeft);
    item.btnDeleteSaveSlot = &TextButton(row, "Delete", "button_red", "X", {1, 0.5f}, {-20, 0}, {110, 110});
    return row;
}

void AssignView(Snapshot_Panel& p, eng::Entity& window) {
    eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
    AddImage(header, "panel_header");
    AddText(Fill(header, "Title").entity(), "Snapshots", 64, eng::Alignment::MiddleCenter);
    p.objSnapshotItemPrefab = kSnapshotItemTemplate;
    p.snapshotItemParentTo =
        &ScrollList(window, {0, -190}, {kListWidth + 20, kHeight - 520}, kListWidth, kGap).content.entity();
    p.btnTakeASnapshot = &TextButton(window, "Take_A_Snapshot", "button_wide", "Take a snapshot", {0.5f, 0},
                                     {0, 230}, {620, 130});
    p.btnLoadNormalSaveSlot = &TextButton(window, "Load_Normal_Save", "button_blue", "Normal save", {0.5f, 0},
                                          {-170, 60}, {320, 130});
    p.btnBack = &TextButton(window, "Back", "button_grey", "Back", {0.5f, 0}, {170, 60}, {320, 130});
}

}  // namespace

void BuildSnapshotPanel(eng::Entity& panels) {
    panels.world().RegisterTemplate(kSnapshotItemTemplate,
                                    [](eng::World& w) -> eng::Entity& { return SnapshotRow(w); });
    eng::Entity& root = Fill(panels, "Snapshot_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 0}, {kWidth, kHeight});
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    root.AddComponent<Snapshot_Panel>(Base_Panel::Objects{{&frame.shade, &frame.window}, {}, &animator},
                                      [&](Snapshot_Panel& p) { AssignView(p, frame.window); });
}

}  // namespace game::hud
