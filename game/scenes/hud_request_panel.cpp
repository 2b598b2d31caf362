// The request panel's view, built in code in canvas units of the 1080x1920 reference: a shade
// that takes every tap behind the panel, a window, and five sub-panels. The action sub-panel
// shows the class, the request sentence, what is worked and what it yields, the estimated time,
// the cost, and Decline beside the accept button in its three forms (enough, not enough, free).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/foundation/design_items.h"
#include "game/foundation/game_database.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/not_enough_cost_hint.h"
#include "game/presentation/panel_animations.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_stamina_dot.h"
#include "game/scenes/hud_newcomer_cards.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

constexpr float kWindowWidth = 920;
constexpr float kRim = 14;
constexpr float kIcon = 110;
constexpr float kButtonWidth = 360;
constexpr float kButtonHeight = 130;
constexpr float kButtonsY = 90;  // centre of the button row above the window's bottom
// The stamina row's centre: its 320 units end well inside the page (the rim starts at 446).
constexpr float kStaminaX = 266;
constexpr float kLabelPadding = 24;
const eng::Color kShade{0.05f, 0.06f, 0.08f, 0.55f};
const eng::Color kWood{0.46f, 0.30f, 0.17f, 1};
const eng::Color kCream{0.98f, 0.94f, 0.84f, 1};
const eng::Color kInk{0.25f, 0.18f, 0.12f, 1};
const eng::Color kSoft{0.92f, 0.86f, 0.72f, 1};

// The six classes with an illustration, in the panel's order, with the atlas's body of each
// for a design item without a picture.
struct Illustrated {
    Worker_Group_Type type;
    const char* body;
};
constexpr Illustrated kIllustrated[] = {
    {Worker_Group_Type::Builder, "worker_builder"},     {Worker_Group_Type::Farmer, "worker_farmer"},
    {Worker_Group_Type::Harvester, "worker_harvester"}, {Worker_Group_Type::Hunter, "worker_hunter"},
    {Worker_Group_Type::Miner, "worker_miner"},         {Worker_Group_Type::Woodcutter, "worker_woodcutter"}};

eng::Button& TextButton(eng::Entity& parent, const std::string& name, const char* sprite,
                        const std::string& label, eng::Vec2 at) {
    eng::Entity& b = Element(parent, name, {0.5f, 0}, at, {kButtonWidth, kButtonHeight}).entity();
    AddImage(b, sprite, eng::Color::White(), true);
    // A plain button: the panel's buttons answer at once (the tap blocker is the HUD's).
    auto& button = b.AddComponent<eng::Button>();
    eng::UIRect& inside = Fill(b, "Label");
    inside.sizeDelta = {-2 * kLabelPadding, -kLabelPadding};  // the label keeps off the button's rounded rim
    AddText(inside.entity(), label, 56, eng::Alignment::MiddleCenter);
    return button;
}

// A button hung from the top of its parent, of its own size.
eng::Button& TopButton(eng::Entity& parent, const std::string& name, const char* sprite, const std::string& label,
                       eng::Vec2 at, eng::Vec2 size) {
    eng::Button& button = TextButton(parent, name, sprite, label, at);
    eng::UIRect* rect = button.entity().GetComponent<eng::UIRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->sizeDelta = size;
    return button;
}

// Decline at the left; at the right the accept button in the form the cost check switches on,
// the forms under their own holder when one is given.
void DecisionRow(eng::Entity& panel, const std::string& accept, Request_Panel::Sub_Panel& d,
                 eng::Entity* forms = nullptr) {
    d.btnNo = &TextButton(panel, "No", "button_red", "Decline", {-210, kButtonsY - kButtonHeight / 2});
    auto form = [&](const char* name, const char* sprite, const std::string& label,
                    eng::Ref<eng::Button>& button) {
        eng::Entity& state = Fill(forms ? *forms : panel, name).entity();
        button = &TextButton(state, std::string("Button ") + name, sprite, label,
                             {210, kButtonsY - kButtonHeight / 2});
        state.SetActive(false);
        return &state;
    };
    d.objYesEnough = form("Yes Enough", "button_wide", accept, d.btnYes);
    d.objYesNotEnough = form("Yes Not Enough", "button_grey", "Not enough", d.btnYesNotEnough);
    d.objYesFree = form("Yes Free", "button_blue", accept + " (free)", d.btnYesFree);
}

eng::Entity& SubPanel(eng::Entity& window, const char* name) {
    eng::Entity& e = Fill(window, name).entity();
    e.SetActive(false);
    return e;
}

eng::Text& Line(eng::Entity& parent, const char* name, eng::Vec2 at, eng::Vec2 size, float font,
                eng::Alignment align = eng::Alignment::MiddleCenter, bool wrap = false) {
    eng::Text& t = AddText(Element(parent, name, {0.5f, 1}, at, size).entity(), "", font, align, kInk);
    t.wrap = wrap;
    return t;
}

eng::Image& Icon(eng::Entity& parent, const char* name, const char* sprite, eng::Vec2 at,
                 float size = kIcon) {
    return AddImage(Element(parent, name, {0.5f, 1}, at, {size, size}).entity(), sprite);
}

// The cost: a label, the currency's icon and the amount.
void CostRow(Request_Panel& p, eng::Entity& panel, float y) {
    eng::Entity& row = Element(panel, "Cost", {0.5f, 1}, {0, y}, {760, 100}).entity();
    p.objsCostRow.emplace_back(&row);
    AddImage(row, "", kSoft);
    AddText(Element(row, "Label", {0, 0.5f}, {30, 0}, {260, 90}).entity(), "Cost", 52,
            eng::Alignment::MiddleLeft, kInk);
    p.imgCosts.emplace_back(
        &AddImage(Element(row, "Icon", {0.5f, 0.5f}, {60, 0}, {84, 84}).entity(), "icon_wood"));
    p.txtCosts.emplace_back(&AddText(Element(row, "Amount", {0.5f, 0.5f}, {230, 0}, {200, 90}).entity(), "",
                                     56, eng::Alignment::MiddleLeft, kInk));
}

// The stamina row beside the class picture: the group's count, one dot per box of the largest
// maximum, the tier's hint (or the locked cover), the offer to rest and the out-of-stamina note,
// and a tiredness mark over the picture for each class and tier.
void BuildStaminaRow(Request_Panel& p, eng::Entity& panel, const Stamina_List* list) {
    const int slots = list ? std::max({list->boxDatas.woodcutter, list->boxDatas.harvester, list->boxDatas.miner,
                                       list->boxDatas.builder, list->boxDatas.farmer, list->boxDatas.hunter,
                                       list->maxStamina(Worker_Group_Type::Null)})
                           : 0;
    const std::size_t tiers = list ? list->datas.size() : 0;
    eng::Entity& hint = Element(panel, "Stamina Hint", {0.5f, 1}, {kStaminaX, -30}, {320, 200}).entity();
    p.objStaminaHint = &hint;
    p.txtWorkerCountInStaminaHeader.emplace_back(
        &Line(hint, "Workers", {0, 0}, {320, 60}, 44, eng::Alignment::MiddleCenter));
    eng::Entity& row = Element(hint, "Dots", {0.5f, 1}, {0, -70}, {320, 44}).entity();
    auto& dots = row.AddComponent<Request_Panel_Stamina_Dot>();
    dots.staminaDotGreen.color = {0.36f, 0.72f, 0.30f, 1};
    dots.staminaDotYellow.color = {0.95f, 0.78f, 0.20f, 1};
    dots.staminaDotRed.color = {0.85f, 0.28f, 0.22f, 1};
    const float step = slots > 0 ? std::min(52.0f, 320.0f / static_cast<float>(slots)) : 0;
    for (int i = 0; i < slots; ++i) {
        eng::Entity& dot = Element(row, "Dot", {0, 0.5f}, {static_cast<float>(i) * step, 0}, {step - 8, step - 8}).entity();
        AddImage(dot, "", kInk);
        eng::UIRect& fill = Fill(dot, "Fill");
        fill.sizeDelta = {-8, -8};
        dots.objDots.emplace_back(&dot);
        dots.imgDotsFill.emplace_back(&AddImage(fill.entity(), ""));
        dots.staminaDots.emplace_back(&dot.AddComponent<eng::Animator>(panel_animations::StaminaDot()));
    }
    p.txtStaminaHint.emplace_back(&Line(hint, "Hint", {0, -130}, {320, 60}, 40, eng::Alignment::MiddleCenter));
    eng::Text& locked =
        Line(panel, "Stamina Locked", {kStaminaX, -60}, {320, 120}, 40, eng::Alignment::MiddleCenter, true);
    locked.text = "Stamina unlocks later";
    locked.color = {0.55f, 0.5f, 0.45f, 1};
    p.objStaminaLocked = &locked.entity();
    eng::Button& rest = TopButton(panel, "Switch To Heal", "button_blue", "Rest", {-300, -150}, {220, 80});
    p.btnSwitchToHealButton = &rest;
    p.objSwitchToHealButton = &rest.entity();
    eng::Text& tutorial = Line(rest.entity(), "Rest Tutorial", {0, 60}, {260, 50}, 36);
    tutorial.text = "Tap to rest!";
    tutorial.color = {0.85f, 0.2f, 0.1f, 1};
    p.objSwitchToRestTutorial = &tutorial.entity();
    eng::Button& tired =
        TopButton(panel, "Out Of Stamina", "button_grey", "Too tired", {kStaminaX, -215}, {260, 60});
    p.btnOutOfStamina = &tired;
    p.objOutOfStamina = &tired.entity();
    for (eng::Entity* e : {&rest.entity(), &tired.entity(), &tutorial.entity()}) e->SetActive(false);
    // A tiredness mark over the class picture, darker with each tier.
    for (Request_Panel::Images* marks : {&p.imgsHeaderWoodcutterTire, &p.imgsHeaderMinerTire, &p.imgsHeaderHarvesterTire,
                                         &p.imgsHeaderBuilderTire, &p.imgsHeaderFarmerTire, &p.imgsHeaderHunterTire})
        for (std::size_t t = 0; t < tiers; ++t) {
            const float shade = tiers > 1 ? static_cast<float>(t) / static_cast<float>(tiers - 1) : 0;
            eng::Image& mark = Icon(panel, "Tired Mark", "icon_stamina", {90, -50}, 70);
            mark.color = {1, 1 - 0.6f * shade, 1 - 0.7f * shade, t == 0 ? 0.0f : 1.0f};
            mark.entity().SetActive(false);
            marks->emplace_back(&mark);
        }
}

void BuildAction(Request_Panel& p, eng::Entity& window, const Game_Database* db) {
    eng::Entity& panel = SubPanel(window, "Action");
    p.action.root = &panel;
    // The class: its picture at the top, its icon in the header.
    for (const Illustrated& c : kIllustrated) {
        const Worker_Data* data = db ? db->GetWorkerByType(c.type) : nullptr;
        const std::string sprite =
            data && !data->illustrationClass.empty() ? data->illustrationClass : c.body;
        eng::Image& picture = Icon(panel, "Illustration", sprite.c_str(), {0, -40}, 220);
        picture.entity().SetActive(false);
        p.objsClassIllustration.emplace_back(&picture.entity());
    }
    p.imgActionClass.emplace_back(&Icon(panel, "Class", "", {-370, -20}, 90));
    BuildStaminaRow(p, panel, db ? &db->stamina_List : nullptr);
    p.txtsRequestReward.emplace_back(
        &Line(panel, "Sentence", {0, -280}, {800, 170}, 48, eng::Alignment::MiddleCenter, true));
    // What is worked, an arrow, what it yields.
    p.imgTarget.emplace_back(&Icon(panel, "Target", "", {-250, -470}));
    p.txtTargetAmount.emplace_back(
        &Line(panel, "Target Amount", {-120, -500}, {150, 80}, 52, eng::Alignment::MiddleLeft));
    Line(panel, "Arrow", {0, -490}, {100, 90}, 72).text = "->";
    p.imgRewardFromResource.emplace_back(&Icon(panel, "Reward", "", {150, -470}));
    p.txtRewardAmount.emplace_back(
        &Line(panel, "Reward Amount", {280, -500}, {150, 80}, 52, eng::Alignment::MiddleLeft));
    // The estimated time.
    Icon(panel, "Clock", "icon_clock", {-250, -600}, 80);
    p.txtFinishIn.emplace_back(
        &Line(panel, "Finish In", {60, -600}, {460, 80}, 48, eng::Alignment::MiddleLeft));
    CostRow(p, panel, -700);
    DecisionRow(panel, "Accept", p.action);
    // Between the cost and the decision, only while the group's rewarded time runs.
    eng::Button& rewarded = TextButton(panel, "Rewarded Request", "button_blue", "Watch for free", {0, 165});
    rewarded.entity().GetComponent<eng::UIRect>()->sizeDelta = {420, 95};
    rewarded.entity().SetActive(false);
    p.btnActionRewardedRequest = &rewarded;
    eng::Image& fill =
        AddImage(Element(rewarded.entity(), "Fill", {0.5f, 0}, {0, 8}, {320, 16}).entity(), "bar_fill");
    fill.fillMethod = eng::FillMethod::Horizontal;
    p.imgRewardedRequestFillAmount.emplace_back(&fill);
    eng::Entity& hint =
        Element(panel, "Tutorial Action Hint", {0.5f, 0}, {210, kButtonsY + 80}, {300, 70}).entity();
    AddText(hint, "Tap here!", 48, eng::Alignment::MiddleCenter, {0.85f, 0.2f, 0.1f, 1});
    hint.SetActive(false);
    p.objTutorialActionHint = &hint;
}

// Heal and rest: the sentence, the houses' group (heal) or the tired group's count and stamina
// (rest), the cost.
void BuildHealing(Request_Panel& p, eng::Entity& window) {
    eng::Entity& panel = SubPanel(window, "Healing");
    p.healing.root = &panel;
    p.txtsRequestReward.emplace_back(
        &Line(panel, "Sentence", {0, -250}, {800, 170}, 48, eng::Alignment::MiddleCenter, true));
    eng::Entity& heal = Fill(panel, "Healing Group").entity();
    Icon(heal, "House", "house_wood", {0, -440}, 200);
    p.objHealingGroup = &heal;
    eng::Entity& rest = Fill(panel, "Resting Group").entity();
    p.txtRestingWorkerCount.emplace_back(&Line(rest, "Workers", {0, -450}, {700, 80}, 52));
    eng::Image& frame =
        AddImage(Element(rest, "Stamina", {0.5f, 1}, {0, -550}, {520, 56}).entity(), "bar_frame");
    eng::Image& stamina = AddImage(Fill(frame.entity(), "Fill").entity(), "bar_fill");
    stamina.fillMethod = eng::FillMethod::Horizontal;
    p.imgCurrentStaminaFillAmount.emplace_back(&stamina);
    eng::Entity* headers[6];
    const char* names[] = {"Miner", "Woodcutter", "Harvester", "Builder", "Farmer", "Hunter"};
    const char* bodies[] = {"worker_miner",   "worker_woodcutter", "worker_harvester",
                            "worker_builder", "worker_farmer",     "worker_hunter"};
    for (int i = 0; i < 6; ++i) {
        headers[i] = &Icon(rest, names[i], bodies[i], {0, -40}, 180).entity();
        headers[i]->SetActive(false);
    }
    p.objRestingHeaderMiner = headers[0];
    p.objRestingHeaderWoodcutter = headers[1];
    p.objRestingHeaderHarvester = headers[2];
    p.objRestingHeaderBuilder = headers[3];
    p.objRestingHeaderFarmer = headers[4];
    p.objRestingHeaderHunter = headers[5];
    rest.SetActive(false);
    p.objRestingGroup = &rest;
    CostRow(p, panel, -700);
    DecisionRow(panel, "Rest", p.healing);
}

void BuildBirth(Request_Panel& p, eng::Entity& window) {
    eng::Entity& panel = SubPanel(window, "Birth");
    p.birth.root = &panel;
    Line(panel, "Sentence", {0, -250}, {800, 170}, 48, eng::Alignment::MiddleCenter, true).text =
        "A baby is on the way: give the family a <color=#FDA11C>House</color> to grow the "
        "<color=#646349>village</color>";
    Icon(panel, "House", "house_wood", {0, -440}, 200);
    DecisionRow(panel, "Welcome", p.birth);
}

// The newcomer's and the explorer's sub-panels: their buttons are answered by their own steps.
// The newcomer's: the cards (hud_newcomer_cards.cpp) under the title, the line that names the
// choice, the prompt, the cost, and Decline with the accept button that shows once one is chosen.
void BuildNewWorker(Request_Panel& p, eng::Entity& window) {
    eng::Entity& panel = SubPanel(window, "New Worker");
    p.newWorker.root = &panel;
    Line(panel, "Title", {0, -65}, {840, 66}, 48).text = "Newcomers want to join the village";
    BuildNewcomerCards(p, panel);
    eng::Text& select = Line(panel, "Please Select", {0, -632}, {800, 50}, 38);
    select.text = "Tap a newcomer to choose";
    select.color = {0.55f, 0.42f, 0.30f, 1};
    p.objPleaseSelect = &select.entity();
    CostRow(p, panel, -700);
    eng::Entity& yes = Fill(panel, "Yes Button").entity();
    p.newWorkerYesButton = &yes;
    DecisionRow(panel, "Hire", p.newWorker, &yes);
    p.newWorkerNoButton = p.newWorker.btnNo->entity().GetComponent<eng::UIRect>();
    // Where the hint line shows a missing cost: the accept button, and so that hint, waits for a choice.
    eng::Entity& firstTime =
        Element(panel, "Please Select Tutorial", {0.5f, 0}, {0, 215}, {820, 64}).entity();
    AddText(firstTime, "Two newcomers: only one can stay!", 40, eng::Alignment::MiddleCenter,
            {0.85f, 0.2f, 0.1f, 1});
    firstTime.SetActive(false);
    p.objPleaseSelectTutorial = &firstTime;
    for (auto* hint : {&p.objTutorialNewWorkerHint, &p.objTutorialNewWorkerHint2}) {
        eng::Entity& e =
            Element(yes, "Tutorial New Worker Hint", {0.5f, 0}, {210, kButtonsY + 80}, {300, 70}).entity();
        AddText(e, "Tap here!", 48, eng::Alignment::MiddleCenter, {0.85f, 0.2f, 0.1f, 1});
        e.SetActive(false);
        *hint = &e;
    }
}

void BuildExplorer(Request_Panel& p, eng::Entity& window) {
    eng::Entity& panel = SubPanel(window, "Explorer");
    p.explorer.root = &panel;
    // The kind of place: its picture (portal, dungeon, landmark or museum, treasure hole) and the word.
    for (const char* sprite : {"portal_ruin", "dungeon", "museum_ruin", "treasure_hole"}) {
        eng::Image& kind = Icon(panel, sprite, sprite, {0, -40}, 220);
        kind.entity().SetActive(false);
        p.objsExplorerRequest.emplace_back(&kind.entity());
    }
    p.txtExplore = &Line(panel, "Explore", {0, -180}, {800, 90}, 60);
    p.txtsRequestReward.emplace_back(
        &Line(panel, "Sentence", {0, -300}, {800, 170}, 48, eng::Alignment::MiddleCenter, true));
    p.imgRewardFromResource.emplace_back(&Icon(panel, "Reward", "", {0, -470}));
    Icon(panel, "Clock", "icon_clock", {-250, -600}, 80);
    p.txtFinishIn.emplace_back(
        &Line(panel, "Finish In", {60, -600}, {460, 80}, 48, eng::Alignment::MiddleLeft));
    CostRow(p, panel, -700);
    DecisionRow(panel, "Explore", p.explorer);
    eng::Entity& notEnoughFree = Fill(panel, "Yes Not Enough Free").entity();
    notEnoughFree.SetActive(false);
    p.objExplorerYesNotEnoughFree = &notEnoughFree;
    eng::Entity& hint =
        Element(panel, "Tutorial Explorer Hint", {0.5f, 0}, {210, kButtonsY + 80}, {300, 70}).entity();
    AddText(hint, "Tap here!", 48, eng::Alignment::MiddleCenter, {0.85f, 0.2f, 0.1f, 1});
    hint.SetActive(false);
    p.objTutorialExplorerHint = &hint;
}

}  // namespace

void BuildRequestPanel(eng::Entity& panels) {
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    eng::Entity& root = Fill(panels, "Request_Panel").entity();
    eng::Entity& shade = Fill(root, "Shade").entity();
    AddImage(shade, "", kShade, true);  // takes the taps meant for the map behind
    eng::Entity& window = Element(root, "Window", {0.5f, 0.5f}, {0, 60}, {kWindowWidth, 1080}).entity();
    AddImage(window, "", kWood, true);
    eng::UIRect& page = Fill(window, "Page");
    page.sizeDelta = {-2 * kRim, -2 * kRim};
    AddImage(page.entity(), "", kCream);
    eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
    AddImage(header, "panel_header");
    AddText(Fill(header, "Title").entity(), "Request", 60, eng::Alignment::MiddleCenter);
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    // The hint line inside the panel ("Need 5 Stone", "Too tired!"), over the decision row.
    eng::Entity& hintHolder = Element(window, "Hint Line", {0.5f, 0}, {0, 215}, {820, 64}).entity();
    eng::Entity& hintLine = Fill(hintHolder, "Line").entity();
    AddImage(hintLine, "", {0.08f, 0.10f, 0.14f, 0.85f});
    eng::Text& hintText = AddText(Fill(hintLine, "Text").entity(), "", 44, eng::Alignment::MiddleCenter);
    hintLine.SetActive(false);
    auto& notEnough = hintHolder.AddComponent<Not_Enough_Cost_Hint>();
    notEnough.obj = &hintLine;
    notEnough.txt = &hintText;
    root.AddComponent<Request_Panel>(Base_Panel::Objects{{&shade, &window}, {}, &animator},
                                     [&](Request_Panel& p) {
                                         p.not_Enough_Cost_Hint = &notEnough;
                                         BuildAction(p, window, db);
                                         BuildHealing(p, window);
                                         BuildBirth(p, window);
                                         BuildNewWorker(p, window);
                                         BuildExplorer(p, window);
                                     });
}

}  // namespace game::hud
