// The debug panel, built in code in canvas units of the 1080x1920 reference: a fold button at the
// left edge under the upper bar and, when unfolded, a grid of three columns of controls over the
// map below it, a reset question on top of it and the import's progress overlay over the whole
// screen.
#include "engine/platform/content.h"
#include "engine/ui/canvas_group.h"
#include "game/debug/debugger_panel.h"
#include "game/foundation/design_data.h"
#include "game/scenes/game_session.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

// Three columns take 2 * 345 + 330 = 1020 units, which leaves 10 on either side of the panel.
constexpr float kPanelWidth = 1040;
constexpr float kPanelHeight = 1480;
constexpr float kCellWidth = 330;
constexpr float kCellHeight = 88;
constexpr float kColumnStep = 345;
// Row 13, the last one in use, lies at -70 - 1300 = -1370 and still fits the panel's height of
// 1480. A row 14 at -1470 would need a taller panel.
constexpr float kRowStep = 100;
constexpr float kFirstRow = -70;
constexpr float kFont = 36;
constexpr float kMinSpeed = 0;
constexpr float kMaxSpeed = 5;
const eng::Color kBackdrop{0.08f, 0.09f, 0.12f, 0.86f};
const eng::Color kDimText{0.85f, 0.88f, 0.92f, 1};
const eng::Color kTrack{0.25f, 0.27f, 0.32f, 1};
const eng::Color kFillColor{0.35f, 0.65f, 0.95f, 1};

// The centre of a grid cell: columns 0 to 2, rows from the top.
eng::Vec2 Cell(float column, float row) {
    // x counts from the middle of the parent, so columns 0, 1 and 2 give -345, 0 and 345; y counts
    // down from its top edge. Fractions are allowed and land between cells, which ReadOut and
    // BuildSpeedRow use for wide controls.
    return {(column - 1) * kColumnStep, kFirstRow - row * kRowStep};
}

// The button is made with an empty text and gets its own label, so that the label can have the
// grid's font size. name is the entity's name, label what the player reads.
eng::Button& Button(eng::Entity& grid, const char* name, const char* label, float column, float row) {
    eng::Button& b =
        TextButton(grid, name, "button_wide", "", {0.5f, 1}, Cell(column, row), {kCellWidth, kCellHeight});
    AddText(Fill(b.entity(), "Label").entity(), label, kFont, eng::Alignment::MiddleCenter);
    return b;
}

eng::Text& ReadOut(eng::Entity& grid, const char* name, float column, float row, float columns = 1,
                   float rows = 1) {
    // A read-out over several cells is centred between the first and the last. Progression starts
    // at column 0, row 1 and spans 3 by 1.5 cells: its position is Cell(1, 1.25), its size 330 +
    // 690 = 1020 by 88 + 50 = 138.
    const eng::Vec2 at = Cell(column + (columns - 1) / 2, row + (rows - 1) / 2);
    const eng::Vec2 size{kCellWidth + (columns - 1) * kColumnStep, kCellHeight + (rows - 1) * kRowStep};
    eng::Text& t = Label(grid, name, {0.5f, 1}, at, size, kFont, eng::Alignment::MiddleLeft, kDimText);
    t.wrap = true;
    return t;
}

// A switch with its label; its check shows while it is on.
eng::Toggle& Switch(eng::Entity& parent, const char* name, const char* label, float column, float row) {
    eng::Entity& box =
        Element(parent, name, {0.5f, 1}, Cell(column, row), {kCellWidth, kCellHeight}).entity();
    AddImage(box, "button_round", eng::Color::White(), true);
    // The check covers 50 to 110 from the left edge and the label starts at 110, so the text does
    // not shift when the check shows or hides.
    eng::Image& check = AddImage(Element(box, "On", {0, 0.5f}, {50, 0}, {60, 60}).entity(), "button_blue");
    AddText(Element(box, "Label", {0, 0.5f}, {110, 0}, {kCellWidth - 130, kCellHeight}).entity(), label,
            kFont, eng::Alignment::MiddleLeft);
    auto& toggle = box.AddComponent<eng::Toggle>();
    toggle.checkmark = &check;
    return toggle;
}

// A slider made of a track and a fill. Only the track's image takes taps, so a touch on the filled
// part also reaches the slider, which sits on the track.
eng::Slider& Bar(eng::Entity& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
    eng::Entity& track = Element(parent, name, anchor, at, size).entity();
    AddImage(track, "", kTrack, true);
    eng::UIRect& fill = Fill(track, "Fill");
    // Pulls the fill's right edge to the left one, so the bar starts empty; from then on the
    // slider has the fill through fillRect.
    fill.anchorMax = {0, 1};
    AddImage(fill.entity(), "", kFillColor);
    auto& slider = track.AddComponent<eng::Slider>();
    slider.fillRect = &fill;
    return slider;
}

void BuildSpeedRow(eng::Entity& grid, Debugger_Panel& p, float row) {
    // Halfway between columns 0 and 1: the slider is 675 wide and runs from -510 to 165, the outer
    // edges of those two columns. Column 2 is left for the reset button.
    const eng::Vec2 at = Cell(0.5f, row);
    eng::Slider& speed =
        Bar(grid, "Time Scale", {0.5f, 1}, {at.x, at.y + 20}, {kCellWidth + kColumnStep, 40});
    speed.minValue = kMinSpeed;
    speed.maxValue = kMaxSpeed;
    // Normal speed, set after the limits so that it is measured against the right range, and
    // without raising the change event while the panel is still being built.
    speed.SetValueWithoutNotify(1);
    p.sliderTimeScale = &speed;
    p.txtTimeScale = &Label(grid, "Time Scale Text", {0.5f, 1}, {at.x, at.y - 30}, {kCellWidth, 50}, kFont,
                            eng::Alignment::MiddleCenter, kDimText);
    p.btnResetTimeScale = &Button(grid, "Reset Time Scale", "Speed x1", 2, row);
}

// Creates the controls and stores them in the panel's fields; what they do is up to
// Debugger_Panel. Cell 0, 0 stays free for the show switch, which BuildDebugPanel places by the
// same grid on the panel itself. Row 2 stays free because Progression reaches into it. Row 13 has
// room for two more buttons.
void BuildCheatGrid(eng::Entity& grid, Debugger_Panel& p) {
    p.txtDiscovery = &ReadOut(grid, "Discovery", 1, 0);
    p.txtEmergencyFund = &ReadOut(grid, "Emergency Fund", 2, 0);
    p.txtProgression = &ReadOut(grid, "Progression", 0, 1, 3, 1.5f);
    BuildSpeedRow(grid, p, 3);
    p.toggleFoW = &Switch(grid, "FoW", "Fog", 0, 4);
    p.toggleAutoOrder = &Switch(grid, "Auto Order", "Auto order", 1, 4);
    p.btnSnapshot = &Button(grid, "Snapshot", "Snapshots", 2, 4);
    p.btnResetSave = &Button(grid, "Reset Save", "Reset save", 0, 5);
    p.btnUseOruBalancing = &Button(grid, "Use Oru Balancing", "Reset: oru", 1, 5);
    p.btnOpenPassiveIncomePanel = &Button(grid, "Passive Income", "Away 1h", 2, 5);
    p.btnNextDailymanUnlock = &Button(grid, "Next Daily Unlock", "Next day", 0, 6);
    p.btnUnlockAllWorld = &Button(grid, "Unlock All World", "All worlds", 1, 6);
    p.btnCleanStumpAllResources = &Button(grid, "Clean Stumps", "Clean stumps", 2, 6);
    p.btnSpawnHarvester = &Button(grid, "Spawn Harvester", "+Harvester", 0, 7);
    p.btnSpawnMiner = &Button(grid, "Spawn Miner", "+Miner", 1, 7);
    p.btnSpawnWoodcutter = &Button(grid, "Spawn Woodcutter", "+Woodcutter", 2, 7);
    p.btnSpawnBuilder = &Button(grid, "Spawn Builder", "+Builder", 0, 8);
    p.btnSpawnFarmer = &Button(grid, "Spawn Farmer", "+Farmer", 1, 8);
    p.btnSpawnHunter = &Button(grid, "Spawn Hunter", "+Hunter", 2, 8);
    // The amounts in these three labels are plain text and are not passed to the panel, so a
    // change to the real amounts needs the labels changed as well.
    p.btnAdd50FloorResources = &Button(grid, "Add 50 Floor", "Floor +50", 0, 9);
    p.btnAddFloorResources = &Button(grid, "Add Floor", "Floor +10", 1, 9);
    p.btnDelFloorResources = &Button(grid, "Del Floor", "Floor -10", 2, 9);
    p.btnAllTreesRocksFruitsDead = &Button(grid, "All Dead", "Fell all", 0, 10);
    p.btnBuildAll = &Button(grid, "Build All", "Build all", 1, 10);
    p.btnDestoryResourcesOnBuilding = &Button(grid, "Clear Sites", "Clear sites", 2, 10);
    p.btnBringWisemanSpeed = &Button(grid, "Bring Wiseman Speed", "Wise man", 0, 11);
    p.btnBringMerchant = &Button(grid, "Bring Merchant", "Merchant", 1, 11);
    p.btnBringReviewer = &Button(grid, "Bring Reviewer", "Reviewer", 2, 11);
    p.btnBringRewardedRequest = &Button(grid, "Bring Rewarded Request", "Rewarded", 0, 12);
    p.btnOpenShop = &Button(grid, "Open Shop", "Shop", 1, 12);
    p.btnUnlockExploration = &Button(grid, "Unlock Exploration", "Exploration", 2, 12);
    p.btnHireCountedWorkers = &Button(grid, "Hire Counted Workers", "+10 workers", 0, 13);
}

// The box is a child of the panel, not of the button grid, so fading the grid leaves the question
// readable. Its backdrop takes taps, which keeps them from the buttons underneath. The question's
// text is not set here; Debugger_Panel has it as txtResetConfirm.
void BuildResetConfirm(eng::Entity& panel, Debugger_Panel& p) {
    eng::Entity& box = Element(panel, "Reset Confirm", {0.5f, 0.5f}, {0, 0}, {760, 360}).entity();
    AddImage(box, "", kBackdrop, true);
    p.txtResetConfirm = &Label(box, "Question", {0.5f, 1}, {0, -90}, {700, 120}, 44,
                               eng::Alignment::MiddleCenter, eng::Color::White());
    p.txtResetConfirm->wrap = true;
    p.btnResetConfirmYes = &TextButton(box, "Yes", "button_wide", "Yes", {0.5f, 0}, {-180, 60}, {300, 110});
    p.btnResetConfirmNo = &TextButton(box, "No", "button_blue", "No", {0.5f, 0}, {180, 60}, {300, 110});
    p.objResetConfirm = &box;
}

// Hangs on the root and not on the panel, so it covers the full canvas and does not depend on the
// panel being unfolded. The backdrop takes the taps while it shows.
void BuildSyncing(eng::Entity& root, Debugger_Panel& p) {
    eng::Entity& overlay = Fill(root, "Syncing").entity();
    AddImage(overlay, "", kBackdrop, true);
    p.sliderSyncing = &Bar(overlay, "Progress", {0.5f, 0.5f}, {0, 0}, {800, 50});
    p.txtSyncing = &Label(overlay, "Title", {0.5f, 0.5f}, {0, 90}, {900, 80}, 44,
                          eng::Alignment::MiddleCenter, eng::Color::White());
    p.txtSyncing->wrap = true;
    p.objSyncing = &overlay;
}

}  // namespace

eng::Entity& BuildDebugPanel(eng::Entity& canvas, Game_Session& session) {
    eng::Entity& root = Fill(canvas, "Debugger").entity();
    auto& p = root.AddComponent<Debugger_Panel>();
    // Only lent: the session's shared pointer keeps the design data alive, so it must hold the
    // same object for as long as the panel uses it. Without design data this is null.
    p.design = session.design.get();
    p.isAutoOrderFlag = session.isAutoOrderFlag;
    p.importPaths = {eng::Content::Path("sheets"), eng::Content::Path("design")};
    p.btnDebugButtons =
        &TextButton(root, "Debug Buttons", "button_blue", "", {0, 0.5f}, {20, 600}, {170, 80});
    AddText(Fill(p.btnDebugButtons->entity(), "Label").entity(), "DEBUG", kFont,
            eng::Alignment::MiddleCenter);
    eng::Entity& panel =
        Element(root, "Debug Panel", {0.5f, 0.5f}, {0, -200}, {kPanelWidth, kPanelHeight}).entity();
    AddImage(panel, "", kBackdrop, true);
    p.objDebugPanel = &panel;
    // The show switch stays outside the group it fades, or it could not be found again.
    p.toggleShowDebugButtons = &Switch(panel, "Show Buttons", "Buttons", 0, 0);
    eng::Entity& grid = Fill(panel, "Buttons").entity();
    p.canvasGroupDebugButtons = &grid.AddComponent<eng::CanvasGroup>();
    BuildCheatGrid(grid, p);
    // The order of building is the order of drawing: the question comes after the grid to lie over
    // it, and the progress overlay comes last to cover the panel and the fold button.
    BuildResetConfirm(panel, p);
    BuildSyncing(root, p);
    return root;
}

}  // namespace game::hud
