#include "game/scenes/hud_newcomer_cards.h"

#include "engine/anim/animator.h"
#include "game/presentation/animator_controller.h"
#include "game/presentation/panel_animations.h"
#include "game/requests/request_panel.h"
#include "game/scenes/hud_widgets.h"

namespace game::hud {
namespace {

constexpr float kCardsY = -385;  // the cards' centre below the window's top
const eng::Vec2 kCard{350, 340};
const eng::Vec2 kGlow{376, 366};
const eng::Vec2 kPicture{165, 220};  // the class picture keeps its 3:4
constexpr float kCorner = 120;       // the icon's and the select bubble's offset from the centre
constexpr float kLineY = -572;       // the line that names the choice
constexpr float kHeadX = 340;        // the small copies beside that line
constexpr float kLoneDrop = 200;     // a lone card stands midway between the medallion and the buttons
const eng::Color kRibbonInk{1, 0.97f, 0.9f, 1};

// An element placed by its centre, from its parent's centre.
eng::UIRect& Centred(eng::Entity& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
    return Element(parent, name, {0.5f, 0.5f}, at, size);
}

struct Card {
    eng::Entity *side, *card;
    eng::Button* button;
    eng::Image *glow, *picture, *icon;
    eng::Entity* shadow;
    eng::Text* name;
    Animator_Controller* bubble;
};

// One side: the glow behind, the card button with the class's picture on its shadow, the class
// icon, the name on a ribbon and the select bubble (hidden at scale 0 until it pops).
Card BuildCard(eng::Entity& panel, const char* name, float x) {
    eng::UIRect& root = Element(panel, name, {0.5f, 1}, {x, kCardsY}, kCard);
    root.pivot = {0.5f, 0.5f};  // the choice scales it about its centre
    Card c{};
    c.side = &root.entity();
    c.glow = &AddImage(Centred(*c.side, "Glow", {0, 0}, kGlow).entity(), "newcomer_glow");
    eng::Entity& card = Centred(*c.side, "Card", {0, 0}, kCard).entity();
    c.card = &card;
    AddImage(card, "newcomer_card", eng::Color::White(), true);
    c.button = &card.AddComponent<eng::Button>();
    c.shadow = &Centred(card, "Shadow", {0, -92}, {170, 40}).entity();
    AddImage(*c.shadow, "shadow_ellipse");
    c.picture = &AddImage(Centred(card, "Picture", {0, 12}, kPicture).entity(), "");
    c.icon = &AddImage(Centred(card, "Class Icon", {-kCorner, 120}, {76, 76}).entity(), "");
    eng::Entity& ribbon = Centred(card, "Ribbon", {0, -142}, {320, 64}).entity();
    AddImage(ribbon, "ribbon");
    eng::UIRect& label = Fill(ribbon, "Name");
    label.sizeDelta = {-60, -8};  // inside the ribbon's forked ends
    c.name = &AddText(label.entity(), "", 40, eng::Alignment::MiddleCenter, kRibbonInk);
    eng::Entity& bubble = Centred(card, "Select Bubble", {kCorner, 120}, {84, 84}).entity();
    AddImage(bubble, "select_bubble");
    auto& animator = bubble.AddComponent<eng::Animator>(panel_animations::SelectBubble());
    animator.SetEnabled(false);
    c.bubble = &bubble.AddComponent<Animator_Controller>();
    c.bubble->animator = &animator;
    c.bubble->popUpAnimationClip = panel_animations::SelectBubblePop();
    bubble.transform().SetLocalScale(0.0f);
    return c;
}

void Keep(Request_Panel& p, const Card& c, bool left) {
    (left ? p.btnLeftWorker : p.btnRightWorker) = c.button;
    (left ? p.leftSide : p.rightSide) = c.side;
    (left ? p.leftSideShadow : p.rightSideShadow) = c.shadow;
    (left ? p.leftSideSelectBubbleAnim : p.rightSideSelectBubbleAnim) = c.bubble;
    (left ? p.leftSideImages : p.rightSideImages).emplace_back(c.glow);
    p.imgNewWorkerClassIcon.emplace_back(c.icon);
    p.txtNewWorkerClass.emplace_back(c.name);
}

// A layout's line with the small copies of the pictures beside it.
eng::Text& ChoiceLine(eng::Entity& layout, const char* name) {
    eng::Text& t = AddText(Element(layout, name, {0.5f, 1}, {0, kLineY}, {600, 60}).entity(), "", 50,
                           eng::Alignment::MiddleCenter, kPanelInk);
    t.bold = true;
    return t;
}

eng::Image& Head(eng::Entity& layout, float x) {
    return AddImage(Element(layout, "Head", {0.5f, 1}, {x, kLineY + 6}, {54, 72}).entity(), "");
}

// A lone candidate's layout lies on its card, which names the class on its ribbon already: the
// name is that ribbon's, and the copy of the picture lies on the card's own.
eng::Entity& LoneLayout(Request_Panel& p, const Card& card) {
    eng::Entity& one = Fill(*card.card, "One Worker").entity();
    p.txt1NewWorkerDescription = card.name;
    const eng::UIRect& picture = *card.picture->entity().GetComponent<eng::UIRect>();
    p.imgNewWorkerClass.emplace_back(
        &AddImage(Centred(one, "Picture", picture.anchoredPosition, picture.sizeDelta).entity(), ""));
    return one;
}

}  // namespace

void BuildNewcomerCards(Request_Panel& p, eng::Entity& panel) {
    p.twoNewWorkerLeftClassXPos = -215;
    p.twoNewWorkerClassYPos = kCardsY;
    p.oneNewWorkerClassYDrop = kLoneDrop;
    const Card left = BuildCard(panel, "Left Side", p.twoNewWorkerLeftClassXPos);
    const Card right = BuildCard(panel, "Right Side", -p.twoNewWorkerLeftClassXPos);
    Keep(p, left, true);
    Keep(p, right, false);
    p.allLeftSideRTs.emplace_back(left.side->GetComponent<eng::UIRect>());
    // After the cards, so the medallion stays over them whichever is drawn on top.
    eng::Entity& middle = Element(panel, "Middle", {0.5f, 1}, {0, -140}, {100, 100}).entity();
    AddImage(middle, "badge_round");
    p.middleClassIcon = &AddImage(Centred(middle, "Class Icon", {0, 0}, {64, 64}).entity(), "");
    eng::Entity& unknown = Fill(middle, "Non Select").entity();
    AddImage(unknown, "badge_question");
    p.middleNonSelect = &unknown;

    eng::Entity& two = Fill(panel, "Two Workers").entity();
    p.objNewWorker2Worker = &two;
    p.txtNewWorkerDescription = &ChoiceLine(two, "Description");
    p.imgNewWorkerClass = {left.picture, right.picture, &Head(two, -kHeadX), &Head(two, kHeadX)};
    p.objNewWorker1Worker = &LoneLayout(p, left);
}

}  // namespace game::hud
