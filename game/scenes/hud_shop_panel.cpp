// The shop's view, built in code in canvas units of the 1080x1920 reference: a window with a
// scrolling list (the packs and the speed boost as large items, the hiring boards and gem offers
// as small items two to a row), the shop button's parts in the lower bar, and the speed boost's
// switch under the upper bar. The items are bound to the offers of the design data.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "game/foundation/game_database.h"
#include "game/foundation/iap_inventory.h"
#include "game/presentation/auto_scroll.h"
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"
#include "game/unit_framework/unit_animations.h"
#include "game/visitors/iap_panel.h"
#include "game/visitors/iap_speed_toggle.h"
#include "game/visitors/iap_ui.h"

namespace game::hud {
namespace {

constexpr float kWidth = 940;
constexpr float kHeight = 1500;
constexpr float kListWidth = 860;
constexpr float kLargeHeight = 440;
constexpr float kSmallWidth = 415;
constexpr float kSmallHeight = 400;
constexpr float kGap = 24;
constexpr int kPackSlots = 4;
constexpr int kWorkerSlots = 3;
const eng::Color kLockShade{0.1f, 0.1f, 0.12f, 0.6f};
const eng::Color kEmptySlot{0.45f, 0.32f, 0.2f, 0.15f};
const eng::Color kGold{1, 0.85f, 0.35f, 1};
const eng::Color kSale{0.85f, 0.2f, 0.15f, 1};

const Game_Database* Database() {
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    return holder ? holder->m_GameDatabase() : nullptr;
}

IAP_Panel_Item& ItemOn(eng::Entity& box, eng::Button& buy) {
    auto& item = box.AddComponent<IAP_Panel_Item>();
    item.obj = &box;
    item.btn = &buy;
    return item;
}

// A pack or another offer across the list: its picture, title, price and countdown; a pack also
// its reward slots (the empty ones faint) and its discount.
IAP_Panel_Item& LargeItem(eng::Entity& content, const Base_Scriptable_Object& offer, bool isPack) {
    eng::Entity& box = Element(content, "Item_" + offer.uid, {0.5f, 1}, {0, 0}, {kListWidth, kLargeHeight}).entity();
    AddImage(box, "panel_frame", eng::Color::White(), true);
    eng::Button& buy = TextButton(box, "Buy", "button_wide", "", {1, 0}, {-30, 30}, {300, 120});
    auto& item = ItemOn(box, buy);
    item.txtPackTitle = &Label(box, "Title", {0.5f, 1}, {0, -20}, {600, 80}, 58);
    AddImage(Element(box, "Picture", {0, 1}, {30, -110}, {150, 150}).entity(), offer.icon);
    item.txtPackCost = &AddText(Fill(buy.entity(), "Price").entity(), "", 52, eng::Alignment::MiddleCenter);
    item.txtPackTimer = &Label(box, "Timer", {1, 0}, {-340, 30}, {220, 56}, 40, eng::Alignment::MiddleRight);
    if (!isPack) return item;
    for (int i = 0; i < kPackSlots; ++i) {
        eng::Entity& slot = Element(box, "Pack_" + std::to_string(i), {0, 1}, {200.0f + 150.0f * static_cast<float>(i), -110},
                                    {140, 160}).entity();
        auto& s = slot.AddComponent<IAP_Starter_Pack_Item>();
        s.obj = &slot;
        s.img = &AddImage(Element(slot, "Icon", {0.5f, 1}, {0, 0}, {100, 100}).entity(), "");
        s.txt = &Label(slot, "Amount", {0.5f, 0}, {0, 0}, {140, 56}, 44);
        eng::Entity& lock = Fill(slot, "Empty").entity();
        AddImage(lock, "", kEmptySlot);
        s.objsInActive = {&lock};
        s.objsHideWhenInActive = {&s.img->entity(), &s.txt->entity()};
        item.packItems.emplace_back(&s);
    }
    for (int i = 0; i < kWorkerSlots; ++i) {
        eng::Entity& slot = Element(box, "Worker_" + std::to_string(i), {0, 0}, {30.0f + 130.0f * static_cast<float>(i), 30},
                                    {120, 120}).entity();
        auto& s = slot.AddComponent<IAP_Starter_Pack_Item>();
        s.obj = &slot;
        s.img = &AddImage(Fill(slot, unit_animations::kBodyPath).entity(), "");
        s.animator = &slot.AddComponent<eng::Animator>();  // the class's figure moves its body
        slot.SetActive(false);  // until the pack names a worker for it
        item.workers.emplace_back(&s);
    }
    item.txtPackCostIncreased = &Label(box, "Old_Price", {1, 0}, {-340, 90}, {180, 60}, 40, eng::Alignment::MiddleRight, kSale);
    item.txtDiscountPercentage = &Label(box, "Discount", {1, 1}, {-20, -20}, {150, 110}, 36, eng::Alignment::MiddleCenter, kSale);
    return item;
}

// A hiring board or a gem offer: picture, title, amount and the price on the buy button.
IAP_Panel_Item& SmallItem(eng::Entity& content, const Base_Scriptable_Object& offer, eng::Vec2 at) {
    eng::Entity& box = Element(content, "Item_" + offer.uid, {0, 1}, at, {kSmallWidth, kSmallHeight}).entity();
    AddImage(box, "panel_frame", eng::Color::White(), true);
    eng::Button& buy = TextButton(box, "Buy", "button_wide", "", {0.5f, 0}, {0, 20}, {330, 110});
    auto& item = ItemOn(box, buy);
    item.txt = &Label(box, "Title", {0.5f, 1}, {0, -16}, {390, 70}, 40);
    item.txt->text = offer.title;
    eng::Entity& reward = Element(box, "Reward", {0.5f, 1}, {0, -90}, {150, 150}).entity();
    item.imgReward = &AddImage(Fill(reward, unit_animations::kBodyPath).entity(), "");
    item.animator = &reward.AddComponent<eng::Animator>();  // a hiring board's worker figure
    item.txtReward = &Label(box, "Amount", {0.5f, 0}, {0, 140}, {390, 60}, 46);
    item.imgCostType = &AddImage(Element(buy.entity(), "Gem", {0, 0.5f}, {30, 0}, {70, 70}).entity(), "");
    item.txtCost = &AddText(Element(buy.entity(), "Price", {0.5f, 0.5f}, {30, 0}, {220, 100}).entity(), "", 50,
                            eng::Alignment::MiddleCenter);
    eng::Entity& lock = Fill(box, "Locked").entity();
    AddImage(lock, "", kLockShade, true);
    Label(lock, "Text", {0.5f, 0.5f}, {0, 0}, {390, 80}, 44, eng::Alignment::MiddleCenter, eng::Color::White()).text =
        "Locked";
    item.objsInActive = {&lock};
    item.objsHideWhenInActive = {&buy.entity()};
    lock.SetActive(false);
    return item;
}

// Binds the design's offers to the list: packs (but the starter pack, which its visitor
// brings) and the speed boost large, hiring boards and gem offers small, two to a row. Other
// offers have no effect in the game yet, so the shop does not sell them. A hidden item leaves
// no gap: the list stacks what shows.
void FillList(eng::Entity& content, IAP_Panel& panel) {
    const Game_Database* db = Database();
    if (!db) return;
    for (const IAP_Pack_Data& pack : db->iap_Pack_Datas) {
        if (pack.uid == kStarterPackOffer) continue;
        IAP_Panel_Item& item = LargeItem(content, pack, true);
        item.packData = &pack;
        panel.iapLargeItems.emplace_back(&item);
    }
    for (const IAP_Other_Data& other : db->iap_Other_Datas) {
        if (other.uid != IAP_Speed_Toggle::kSpeedBoostOffer) continue;
        IAP_Panel_Item& item = LargeItem(content, other, false);
        item.otherData = &other;
        panel.iapLargeItems.emplace_back(&item);
    }
    eng::Entity* row = nullptr;
    int column = 0, rows = 0;
    const float gap = (kListWidth - 2 * kSmallWidth) / 3;
    const auto place = [&](const Base_Scriptable_Object& offer) -> IAP_Panel_Item& {
        if (column == 0)
            row = &Element(content, "Row_" + std::to_string(rows++), {0.5f, 1}, {0, 0}, {kListWidth, kSmallHeight}).entity();
        IAP_Panel_Item& item = SmallItem(*row, offer, {gap + static_cast<float>(column) * (kSmallWidth + gap), 0});
        panel.iapSmallItems.emplace_back(&item);
        column = (column + 1) % 2;
        return item;
    };
    for (const IAP_Hiring_Board_Data& board : db->iap_Hiring_Board_Datas) place(board).hiringBoardData = &board;
    for (const IAP_Gem_Data& gems : db->iap_Gem_Datas) place(gems).gemData = &gems;
}

}  // namespace

void BuildShopPanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "IAP_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 0}, {kWidth, kHeight});
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    root.AddComponent<IAP_Panel>(Base_Panel::Objects{{&frame.shade, &frame.window}, {}, &animator}, [&](IAP_Panel& panel) {
        eng::Entity& header = Element(frame.window, "Header", {0.5f, 1}, {0, 40}, {560, 130}).entity();
        AddImage(header, "panel_header");
        AddText(Fill(header, "Title").entity(), "Shop", 64, eng::Alignment::MiddleCenter);
        panel.btnClose = &TextButton(frame.window, "Close", "button_close", "", {1, 1}, {10, 10}, {120, 120});
        panel.btnBackToTop = &TextButton(frame.window, "Back_To_Top", "button_blue", "Top", {0.5f, 0}, {0, 24}, {260, 100});
        const Scroll_List list = ScrollList(frame.window, {0, -110}, {kListWidth + 20, kHeight - 260}, kListWidth, kGap);
        FillList(list.content.entity(), panel);
        auto& autoScroll = list.viewport.entity().AddComponent<Auto_Scroll>();
        autoScroll.scrollRect = &list.scroll;
        panel.auto_Scroll = &autoScroll;
    });
}

void DressShopButton(eng::Entity& button) {
    button.AddComponent<IAP_UI>().btn = button.GetComponent<eng::Button>();
    button.AddComponent<IAP_Button_Condition>().objIAPButton = &button;
    eng::Entity& badge = Element(button, "Alert", {1, 1}, {-10, -10}, {60, 60}).entity();
    AddImage(badge, "button_red");
    button.AddComponent<IAP_Button_Alert>(&badge, nullptr);
}

void BuildSpeedToggle(eng::Entity& upperBar) {
    eng::Entity& box = Element(upperBar, "Speed_Boost", {1, 0}, {-40, -130}, {260, 96}).entity();
    box.GetComponent<eng::UIRect>()->pivot = {1, 1};
    AddImage(box, "button_round", eng::Color::White(), true);
    AddImage(Element(box, "Icon", {0, 0.5f}, {16, 0}, {70, 70}).entity(), "icon_clock");
    eng::Image& check = AddImage(Element(box, "On", {1, 0.5f}, {-16, 0}, {150, 70}).entity(), "button_blue");
    AddText(Fill(check.entity(), "Label").entity(), "x2", 48, eng::Alignment::MiddleCenter, kGold);
    auto& toggle = box.AddComponent<eng::Toggle>();
    toggle.checkmark = &check;
    auto& speed = upperBar.world().CreateEntity("IAP_Speed_Toggle", &upperBar.transform()).AddComponent<IAP_Speed_Toggle>();
    speed.objsSpeedToggle = {&box};
    speed.toggleSpeed = &toggle;
    speed.SetActiveToggle(false);
}

}  // namespace game::hud
