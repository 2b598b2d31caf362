// The world-travel view, built in code in canvas units of the 1080x1920 reference: a window with
// the mini-map page (a row per world of the design, and one for the world still to come) and
// the unlock page; the question before an explorer is sent to a portal; and the world button's
// own parts in the lower bar.
#include <vector>

#include "engine/ui/button.h"
#include "game/exploration/portal_entrance_panel.h"
#include "game/exploration/portal_item.h"
#include "game/exploration/portal_panel.h"
#include "game/exploration/portal_ui.h"
#include "game/foundation/game_database.h"
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

constexpr float kWidth = 900;
constexpr float kHeight = 1360;
constexpr float kRowHeight = 220;
// A row's name starts right of its map and ends short of the key of a closed world.
constexpr float kTitleLeft = 310;
constexpr float kKeySize = 100;
constexpr float kKeyInset = 24;
// Works out at 330: the row is 900 - 120 = 780 wide, the key takes 100 with 24 beside it, 16 keep
// the name off the key and the name starts at 310. It thus ends at 640 and the key begins at 656.
constexpr float kTitleWidth = kWidth - 120 - kKeyInset - kKeySize - 16 - kTitleLeft;
constexpr float kRowGap = 20;
// Indexed by worldIndex, so the order matters: world 0 takes the first ground. A world past the
// end gets an empty sprite name.
constexpr const char* kWorldGrounds[] = {"ground_w1", "ground_w2", "ground_w3"};
const eng::Color kLockShade{0.1f, 0.1f, 0.12f, 0.6f};
const eng::Color kGold{1, 0.85f, 0.35f, 1};

// The worlds the rows show: the design's, then the next one, not open yet.
std::vector<Portal_Data> RowsOfDesign() {
    // The list is a copy, so the row added below never reaches the database. Without a holder or a
    // database it stays empty and the page shows just the closed world.
    std::vector<Portal_Data> rows;
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    if (const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr) rows = db->portal_Datas;
    Portal_Data next;
    // This index also goes into the row's entity name and picks its map picture, so it has to lie
    // outside the indices of the design's worlds.
    next.worldIndex = Portal_Panel::kFirstClosedWorld;
    next.title = "???";
    rows.push_back(next);
    return rows;
}

// Builds one world's row with its top y units from the page's top, and returns the item through
// which the panel reaches the row's parts.
Portal_Item& Row(eng::Entity& page, const Portal_Data& data, float y) {
    eng::Entity& row = Element(page, "World_" + std::to_string(data.worldIndex), {0.5f, 1}, {0, y},
                               {kWidth - 120, kRowHeight})
                           .entity();
    AddImage(row, "panel_frame", eng::Color::White(), true);
    // The cast also covers a negative index, which becomes a huge number and fails the bound
    // below. Index 2 gives ground_w3, index 3 gives no picture.
    const std::size_t i = static_cast<std::size_t>(data.worldIndex);
    AddImage(Element(row, "Map", {0, 0.5f}, {24, 0}, {260, 180}).entity(),
             i < std::size(kWorldGrounds) ? kWorldGrounds[i] : "");
    eng::Text& title = AddText(Element(row, "Title", {0, 0.5f}, {kTitleLeft, 30}, {kTitleWidth, 90}).entity(),
                               data.title, 58, eng::Alignment::MiddleLeft, kPanelInk);
    auto& item = row.AddComponent<Portal_Item>();
    // The item needs its own data: the list that the reference points into lives only as long as
    // the loop in BuildMiniMap.
    item.portalData = data;
    item.obj = &row;
    item.txt = &title;
    // The button sits on the row itself, so the whole row takes the tap and not just a part of it.
    item.btn = &row.AddComponent<eng::Button>();
    // Starts at 310 like the name and sits 80 units lower, so the two read as one column beside
    // the map.
    eng::Entity& here = Element(row, "Current_World", {0, 0.5f}, {310, -50}, {440, 70}).entity();
    AddImage(Element(here, "King", {0, 0.5f}, {0, 0}, {70, 70}).entity(), "king");
    AddText(Element(here, "Text", {0, 0.5f}, {85, 0}, {355, 70}).entity(), "You are here", 44,
            eng::Alignment::MiddleLeft, kPanelInk);
    item.objCurrentWorld = &here;
    // Made last and stretched over the row, so its shade dims the map and the name as well. The
    // key is its child and comes and goes with it.
    eng::Entity& locked = Fill(row, "Locked").entity();
    AddImage(locked, "", kLockShade);
    AddImage(Element(locked, "Lock", {1, 0.5f}, {-kKeyInset, 0}, {kKeySize, kKeySize}).entity(), "icon_key");
    item.objLocked = &locked;
    return item;
}

void BuildMiniMap(eng::Entity& window, Portal_Panel& p) {
    eng::Entity& page = Fill(window, "Mini_Map").entity();
    eng::Entity& header = Element(page, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
    AddImage(header, "panel_header");
    AddText(Fill(header, "Title").entity(), "Worlds", 64, eng::Alignment::MiddleCenter);
    // Tops fall at -170, -410, -650 and so on, 240 apart. Five rows still fit, the fifth ending at
    // -1350 of the window's 1360; a sixth would hang out below.
    float y = -170;
    // The loop keeps the returned list alive until its end, so the references passed to Row are
    // good for the whole building. The items end up in the design's order with the closed world
    // last.
    for (const Portal_Data& data : RowsOfDesign()) {
        p.portal_Items.emplace_back(&Row(page, data, y));
        y -= kRowHeight + kRowGap;
    }
    p.btnMinimapClose = &TextButton(page, "Close", "button_close", "", {1, 1}, {-10, -10}, {120, 120});
    p.objMiniMapPanel = &page;
}

// This page fills the same window as the mini-map, so only one of the two may be active at a time;
// objMiniMapPanel and objUnlockPanel are the handles for swapping them.
void BuildUnlockPage(eng::Entity& window, Portal_Panel& p) {
    eng::Entity& page = Fill(window, "Unlock").entity();
    eng::Entity& header = Element(page, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
    AddImage(header, "panel_header");
    AddText(Fill(header, "Title").entity(), "New world", 64, eng::Alignment::MiddleCenter);
    AddImage(Element(page, "Portal", {0.5f, 1}, {0, -200}, {420, 420}).entity(), "portal_open");
    eng::Text& text = AddText(Element(page, "Text", {0.5f, 1}, {0, -680}, {760, 200}).entity(), "", 56,
                              eng::Alignment::MiddleCenter, kPanelInk);
    // The text is set later and its length is not known here, so it may break into lines within
    // its 760 units.
    text.wrap = true;
    p.txtTargetUnlockWorldName = &text;
    eng::Entity& notEnough = Element(page, "Not_Enough", {0.5f, 1}, {0, -900}, {820, 120}).entity();
    AddText(notEnough, "No token left: restore a portal first", 46, eng::Alignment::MiddleCenter,
            {0.75f, 0.2f, 0.15f, 1});
    p.objUnlockNotEnough = &notEnough;
    p.btnUnlock = &TextButton(page, "Unlock", "button_wide", "Unlock", {0.5f, 0}, {-200, 70}, {360, 130});
    p.btnUnlockClose = &TextButton(page, "Back", "button_grey", "Back", {0.5f, 0}, {200, 70}, {360, 130});
    p.objUnlockPanel = &page;
    // Switched off, so the window first opens on the mini-map.
    page.SetActive(false);
}

}  // namespace

void BuildPortalPanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "Portal_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 20}, {kWidth, kHeight});
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    // Both pages are built in the one callback, which uses the local frame by reference and so
    // must run before this function returns.
    root.AddComponent<Portal_Panel>(Base_Panel::Objects{{&frame.shade, &frame.window}, {}, &animator},
                                    [&](Portal_Panel& p) {
                                        BuildMiniMap(frame.window, p);
                                        BuildUnlockPage(frame.window, p);
                                    });
}

// The question's view is built in the callback, with the price left empty: icon and amount are
// kept in p's lists as entry 0 each, and belong together by that index.
void BuildPortalEntrancePanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "Portal_Entrance_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 20}, {800, 900});
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    root.AddComponent<Portal_Entrance_Panel>(
        Base_Panel::Objects{{&frame.shade, &frame.window}, {}, &animator}, [&](Portal_Entrance_Panel& p) {
            eng::Entity& w = frame.window;
            eng::Entity& header = Element(w, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
            AddImage(header, "panel_header");
            AddText(Fill(header, "Title").entity(), "Portal", 64, eng::Alignment::MiddleCenter);
            AddImage(Element(w, "Picture", {0.5f, 1}, {0, -190}, {300, 300}).entity(), "portal_ruin");
            eng::Text& ask = AddText(Element(w, "Text", {0.5f, 1}, {0, -520}, {700, 140}).entity(),
                                     "Send the explorer to restore the portal? It takes until tomorrow.", 46,
                                     eng::Alignment::MiddleCenter, kPanelInk);
            ask.wrap = true;
            eng::Entity& cost = Element(w, "Cost", {0.5f, 0}, {-200, 230}, {300, 90}).entity();
            p.imgsCurrencyCost.emplace_back(
                &AddImage(Element(cost, "Icon", {0, 0.5f}, {0, 0}, {80, 80}).entity(), ""));
            p.txtsCurrencyCost.emplace_back(
                &AddText(Element(cost, "Amount", {0, 0.5f}, {100, 0}, {200, 80}).entity(), "", 56,
                         eng::Alignment::MiddleLeft, kPanelInk));
            // The three Yes buttons share one place and one size and are all active as built.
            // Exactly one should be showing, so turning one on means turning the other two off, or
            // they lie on top of each other.
            p.btnYes = &TextButton(w, "Yes", "button_wide", "Send", {0.5f, 0}, {200, 70}, {340, 130});
            p.btnYesFree =
                &TextButton(w, "Yes_Free", "button_wide", "Send free", {0.5f, 0}, {200, 70}, {340, 130});
            p.btnYesNotEnough =
                &TextButton(w, "Yes_Not_Enough", "button_grey", "Send", {0.5f, 0}, {200, 70}, {340, 130});
            p.btnNo = &TextButton(w, "No", "button_red", "No", {0.5f, 0}, {-200, 70}, {340, 130});
        });
}

// Expects an entity that already carries an eng::Button, which is only looked up here and not
// added. Call it once per button, as each call adds another badge and another set of components.
void DressWorldButton(eng::Entity& button) {
    button.AddComponent<Portal_UI>().btn = button.GetComponent<eng::Button>();
    eng::Entity& badge = Element(button, "Alert", {1, 1}, {-10, -10}, {60, 60}).entity();
    AddImage(badge, "button_red");
    AddText(Fill(badge, "Mark").entity(), "!", 44, eng::Alignment::MiddleCenter, kGold);
    // The badge has to exist by now, since the alert takes its address when it is constructed.
    button.AddComponent<Portal_Alert>(&badge, nullptr);
    // objButton is the whole world button, badge included, and also the very entity this component
    // sits on.
    button.AddComponent<Portal_Button_Condition>().objButton = &button;
}

}  // namespace game::hud
