// The visitors' offer panels, built in code in canvas units of the 1080x1920 reference: the
// starter pack (title, countdown, a row of reward slots, the price and two answers) and the
// merchant (three offers side by side and No).
#include <iterator>
#include <string>

#include "engine/anim/animator.h"
#include "game/presentation/panel_animations.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/hud_widgets.h"
#include "game/visitors/iap_starter_pack_panel.h"
#include "game/visitors/merchant_panel.h"

namespace game::hud {
namespace {

// The row is centred only for five: with 180 units a step the slots stand at -360, -180, 0, 180
// and 360. A change of this count needs a new start offset in BuildStarterPackView as well.
constexpr int kRewardSlots = 5;
// Tied to the 290-unit step in BuildMerchantView: three offers of 270 stand at -290, 0 and 290
// with 20 units between them.
constexpr int kMerchantSlots = 3;
// More pieces than sprites, so the sprite list is read round and round.
constexpr int kMerchantPieces = 6;
constexpr const char* kMerchantPieceSprites[] = {"deco_lantern", "deco_flowerbed", "deco_bench", "deco_well"};
const eng::Color kGold{1, 0.85f, 0.35f, 1};
const eng::Color kTaken{0.1f, 0.35f, 0.1f, 0.7f};

// Makes the widgets and hands their addresses to p. Title, price, amounts and reward pictures are
// left empty here, so the view shows nothing of a pack until p's fields are filled.
void BuildStarterPackView(eng::Entity& window, IAP_Starter_Pack_Panel& p) {
    eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {700, 130}).entity();
    AddImage(header, "panel_header");
    p.txtsPackTitle = {&AddText(Fill(header, "Title").entity(), "", 62, eng::Alignment::MiddleCenter)};
    eng::Entity& timer = Element(window, "Timer", {0.5f, 1}, {0, -130}, {420, 80}).entity();
    AddImage(Element(timer, "Clock", {0, 0.5f}, {0, 0}, {70, 70}).entity(), "icon_clock");
    p.txtTimer = &Label(timer, "Time", {1, 0.5f}, {0, 0}, {330, 80}, 52);
    p.objTimer = &timer;
    for (int i = 0; i < kRewardSlots; ++i) {
        // Slot 0 lands at -360 and slot 4 at 360; a slot is 170 wide, so the row spans 890 of the
        // window's 940 units.
        const float x = -360.0f + 180.0f * static_cast<float>(i);
        eng::Entity& slot = Element(window, "Reward_" + std::to_string(i), {0.5f, 0.5f}, {x, 60}, {170, 420}).entity();
        auto& s = slot.AddComponent<IAP_Starter_Pack_Item>();
        s.obj = &slot;
        s.img = &AddImage(Element(slot, "Icon", {0.5f, 0.5f}, {0, 40}, {175, 175}).entity(), "");
        // Fully transparent as built: this second picture shows nothing until its colour gets some
        // alpha, even if a sprite is set.
        s.img2 = &AddImage(Element(slot, "Shadow", {0.5f, 0.5f}, {0, 40}, {175, 175}).entity(), "", {0, 0, 0, 0});
        s.txt = &Label(slot, "Amount", {0.5f, 0}, {0, 0}, {170, 70}, 50);
        // Slots start switched off, so a pack with fewer than five rewards leaves no empty frames;
        // s.obj is the handle that turns one on.
        slot.SetActive(false);
        p.iAP_Starter_Pack_Items.emplace_back(&s);
    }
    // The button's own label stays empty because the price text made next fills it. btnYes and
    // objYes lead to the same button, one for its taps and the other for its entity.
    eng::Button& yes = TextButton(window, "Yes", "button_wide", "", {0.5f, 0}, {170, 60}, {320, 130});
    p.txtsCost = {&AddText(Fill(yes.entity(), "Price").entity(), "", 56, eng::Alignment::MiddleCenter)};
    p.btnYes = &yes;
    p.objYes = &yes.entity();
    p.btnNo = &TextButton(window, "No", "button_grey", "Later", {0.5f, 0}, {-170, 60}, {320, 130});
}

// Fills p with one Merchant_Item per offer, in order from left to right, so an index in
// merchant_Items is also a place on the stall.
void BuildMerchantView(eng::Entity& window, Merchant_Panel& p) {
    eng::Entity& header = Element(window, "Header", {0.5f, 1}, {0, 40}, {620, 130}).entity();
    AddImage(header, "panel_header");
    p.txtTitle = &AddText(Fill(header, "Title").entity(), "Merchant", 62, eng::Alignment::MiddleCenter);
    AddImage(Element(window, "Merchant", {0.5f, 1}, {0, -150}, {260, 260}).entity(), "visitor_merchant");
    for (int i = 0; i < kMerchantSlots; ++i) {
        const float x = -290.0f + 290.0f * static_cast<float>(i);
        eng::Entity& slot = Element(window, "Offer_" + std::to_string(i), {0.5f, 0.5f}, {x, -40}, {270, 560}).entity();
        AddImage(slot, "panel_frame", eng::Color::White(), true);
        auto& item = slot.AddComponent<Merchant_Item>();
        item.obj = &slot;
        // Inside the frame's wooden rim, which its stretch makes about 60 units deep.
        item.txt = &Label(slot, "Title", {0.5f, 1}, {0, -62}, {220, 60}, 36);
        item.img = &AddImage(Element(slot, "Picture", {0.5f, 1}, {0, -128}, {170, 170}).entity(), "");
        item.txtAmount = &Label(slot, "Amount", {0.5f, 0.5f}, {0, -40}, {250, 60}, 46);
        // The caption is empty because the currency icon and the price take its place; the price
        // sits 24 units right of the centre to leave the left end to the icon.
        eng::Button& buy = TextButton(slot, "Buy", "button_wide", "", {0.5f, 0}, {0, 20}, {240, 110});
        item.btn = &buy;
        item.imgCost = &AddImage(Element(buy.entity(), "Currency", {0, 0.5f}, {16, 0}, {64, 64}).entity(), "");
        item.txtCost = &AddText(Element(buy.entity(), "Price", {0.5f, 0.5f}, {24, 0}, {160, 100}).entity(), "", 46,
                                eng::Alignment::MiddleCenter);
        // Made after the offer's other parts and stretched over the whole slot, so the tint and
        // the word cover the buy button too. It stays off until the offer is taken.
        eng::Entity& bought = Fill(slot, "Bought").entity();
        AddImage(bought, "", kTaken, true);
        Label(bought, "Text", {0.5f, 0.5f}, {0, 0}, {250, 80}, 48, eng::Alignment::MiddleCenter, kGold).text = "SOLD";
        bought.SetActive(false);
        item.objBought = &bought;
        p.merchant_Items.emplace_back(&item);
    }
    p.btnNo = &TextButton(window, "No", "button_grey", "No", {0.5f, 0}, {0, 50}, {300, 120});
    // The stall's planks stretch while he visits; the wares on its rim show the first four pieces.
    p.rectTransformsWood = {window.GetComponent<eng::UIRect>()};
    for (int i = 0; i < kMerchantPieces; ++i) {
        const float x = -375.0f + 150.0f * static_cast<float>(i);
        eng::Entity& piece = Element(window, "Piece_" + std::to_string(i), {0.5f, 0}, {x, 200}, {90, 90}).entity();
        // The remainder keeps the index inside the four sprites: pieces 4 and 5 take sprites 0 and
        // 1, the lantern and the flowerbed again.
        AddImage(piece, kMerchantPieceSprites[i % std::size(kMerchantPieceSprites)]);
        p.objsPiece.emplace_back(&piece);
    }
}

}  // namespace

void BuildStarterPackPanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "IAP_Starter_Pack_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 0}, {940, 1000});
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    // The callback captures the local frame by reference, so it has to run before this function
    // returns. The frame and the animator come first because the panel is constructed with their
    // addresses.
    root.AddComponent<IAP_Starter_Pack_Panel>(Base_Panel::Objects{{&frame.shade, &frame.window}, {}, &animator},
                                              [&](IAP_Starter_Pack_Panel& p) { BuildStarterPackView(frame.window, p); });
}

void BuildMerchantPanel(eng::Entity& panels) {
    eng::Entity& root = Fill(panels, "Merchant_Panel").entity();
    const Panel_Frame frame = PanelFrame(root, {0, 0}, {940, 1200});
    auto& animator = root.AddComponent<eng::Animator>(panel_animations::Panel());
    // Same order as for the starter pack: frame, animator, then the panel whose callback builds
    // the view.
    root.AddComponent<Merchant_Panel>(Base_Panel::Objects{{&frame.shade, &frame.window}, {}, &animator},
                                      [&](Merchant_Panel& p) { BuildMerchantView(frame.window, p); });
}

}  // namespace game::hud
