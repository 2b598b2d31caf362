// The newcomer sub-panel's look: each candidate's card takes its class's picture and icon, the
// lines their texts, and a choice shows on the cards (size, glow, colours, select bubble) and on
// the medallion between them.
#include "game/foundation/game_database.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/animator_controller.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_view.h"
#include "game/units/worker.h"

namespace game {

using panel_view::SetActive;

namespace {

void Enable(const eng::Ref<eng::Image>& image, bool on) {
    if (image) image->SetEnabled(on);
}

}  // namespace

// Null when the holder, the database or the class's entry is missing; callers keep a fallback or
// leave the card hidden.
const Worker_Data* Request_Panel::ClassData(Worker_Group_Type type) {
    const Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    return db ? db->GetWorkerByType(type) : nullptr;
}

// Falls back to the type's own name, so the line has some text even without class data.
std::string Request_Panel::ClassTitle(Worker_Group_Type type) {
    const Worker_Data* data = ClassData(type);
    return data ? data->title : std::string(NameOf(type));
}

void Request_Panel::OnCopyWorkersFromStep() {
    // Both cards are hidden first, and only candidates with class data are shown again. Otherwise
    // the second card of an earlier offer would stay on screen beside a lone newcomer.
    for (std::size_t k = 0; k < 2; ++k) {
        if (k < imgNewWorkerClass.size()) Enable(imgNewWorkerClass[k], false);
        if (k < imgNewWorkerClassIcon.size()) Enable(imgNewWorkerClassIcon[k], false);
    }
    // Two empty sprites to start with, so the small copies below can read either entry even when
    // there is one candidate or its data is missing.
    std::vector<Sprite> pictures(2);
    for (std::size_t k = 0; k < allWanderingWorker.size() && k < 2; ++k) {
        const Worker* w = allWanderingWorker[k].get();
        const Worker_Data* data = w ? ClassData(w->worker_Group_Type) : nullptr;
        // The card stays disabled and its picture empty; the other candidate is still filled in.
        if (!data) continue;
        pictures[k] = data->illustrationClass;
        if (k < imgNewWorkerClass.size() && imgNewWorkerClass[k]) {
            Enable(imgNewWorkerClass[k], true);
            SetImages({imgNewWorkerClass[k]}, data->illustrationClass);
        }
        if (k < imgNewWorkerClassIcon.size() && imgNewWorkerClassIcon[k]) {
            Enable(imgNewWorkerClassIcon[k], true);
            SetImages({imgNewWorkerClassIcon[k]}, data->icon);
        }
        if (k < txtNewWorkerClass.size() && txtNewWorkerClass[k]) txtNewWorkerClass[k]->text = data->title;
        // Shown for now. ParseNewWorkerData calls this before it selects or deselects, and
        // choosing a card turns it off again.
        SetActive(middleNonSelect, true);
    }
    // A lone candidate's card stands in the middle, a little lower (its layout has no line under
    // the cards); two stand either side of it.
    const bool two = allWanderingWorker.size() >= 2;
    // Position is set for both cases on every offer, because the same rects are reused: a lone
    // card goes to x 0 and down by oneNewWorkerClassYDrop, and a following pair must move it back.
    for (const eng::Ref<eng::UIRect>& rect : allLeftSideRTs)
        if (rect)
            rect->anchoredPosition = {two ? twoNewWorkerLeftClassXPos : 0,
                                      twoNewWorkerClassYPos - (two ? 0 : oneNewWorkerClassYDrop)};
    // The small copies by the lines: 2 and 4 of the left card, 3 of the right.
    const std::size_t copies[][2] = {{2, 0}, {3, 1}, {4, 0}};
    // Each pair is the copy's index and the card it repeats. With a lone candidate, copy 3 takes
    // the empty second picture, which clears the one from an earlier pair.
    for (const auto& [copy, of] : copies)
        if (copy < imgNewWorkerClass.size() && imgNewWorkerClass[copy])
            SetImages({imgNewWorkerClass[copy]}, pictures[of]);
}

void Request_Panel::OnCopyWorkerCountFromStep() {
    if (allWanderingWorker.empty() || !allWanderingWorker.front()) return;
    if (txt1NewWorkerDescription)
        txt1NewWorkerDescription->text = ClassTitle(allWanderingWorker.front()->worker_Group_Type);
    // Stands only while nothing is chosen: OnSelectWorker replaces it with the class title, at
    // once for a lone candidate, since ParseNewWorkerData selects that one itself.
    if (txtNewWorkerDescription) txtNewWorkerDescription->text = "CHOOSE";
}

void Request_Panel::SetSelectBubble(const eng::Ref<Animator_Controller>& bubble, bool run) {
    if (!bubble) return;
    if (run) {
        bubble->Run();
        return;
    }
    // Stopping the animation comes before the zero scale, so that a running one does not write its
    // own scale over it.
    bubble->ForceDisableAnim();
    bubble->transform().SetLocalScale(0.0f);
}

// The index must be a valid place in allWanderingWorker, as it is used unchecked here;
// OnSelectWorker turns away larger ones first. 0 is the left card and anything else counts as the
// right.
void Request_Panel::ShowChosenSide(int index) {
    const bool left = index == 0;
    SetActive(middleNonSelect, false);
    const Worker* chosen = allWanderingWorker[static_cast<std::size_t>(index)].get();
    const Worker_Data* data = chosen ? ClassData(chosen->worker_Group_Type) : nullptr;
    // The medallion is switched on even without class data, and then keeps the icon it had.
    if (middleClassIcon) {
        if (data) SetImages({middleClassIcon}, data->icon);
        middleClassIcon->SetEnabled(true);
    }
    for (const eng::Ref<eng::Image>& i : leftSideImages) Enable(i, left);
    for (const eng::Ref<eng::Image>& i : rightSideImages) Enable(i, !left);
    if (leftSide) leftSide->transform().SetLocalScale(left ? normalSize : smallerSize);
    if (rightSide) rightSide->transform().SetLocalScale(left ? smallerSize : normalSize);
    // Everything is tinted as not chosen first, then the chosen card gets its white back, so
    // changing from one card to the other leaves no old highlight.
    for (const eng::Ref<eng::Image>& i : imgNewWorkerClass)
        if (i) i->color = colorNewWorkerNotSelected;
    // A card's small copy sits two places after it: left lights 0 and 2, right lights 1 and 3.
    for (std::size_t k : {static_cast<std::size_t>(index), static_cast<std::size_t>(index) + 2})
        if (k < imgNewWorkerClass.size() && imgNewWorkerClass[k])
            imgNewWorkerClass[k]->color = eng::Color::White();
    // The chosen card is drawn over the other where they meet.
    eng::Entity* mine = left ? leftSide.get() : rightSide.get();
    eng::Entity* other = left ? rightSide.get() : leftSide.get();
    // Sibling indexes can be compared only under one parent. If the chosen card is at 1 and the
    // other at 2, it moves to 2; if it is already the later one, nothing changes, so repeated taps
    // do not shuffle the order.
    if (mine && other && &mine->transform().parent()->entity() == &other->transform().parent()->entity()) {
        const int at = other->transform().GetSiblingIndex();
        if (mine->transform().GetSiblingIndex() < at) mine->transform().SetSiblingIndex(at);
    }
}

// Undoes ShowChosenSide for a fresh pair: medallion icon off, no glow, both cards at full size and
// both tinted as not chosen. The drawing order of the cards is left as the last choice made it.
void Request_Panel::ShowNothingChosen() {
    if (middleClassIcon) middleClassIcon->SetEnabled(false);
    SetActive(middleNonSelect, true);
    for (const Images* side : {&leftSideImages, &rightSideImages})
        for (const eng::Ref<eng::Image>& i : *side) Enable(i, false);
    // Neither card may stay at smallerSize from an earlier choice, or it would look rejected
    // before the player has picked.
    for (const eng::Ref<eng::Entity>& side : {leftSide, rightSide})
        if (side) side->transform().SetLocalScale(normalSize);
    for (const eng::Ref<eng::Image>& i : imgNewWorkerClass)
        if (i) i->color = colorNewWorkerNotSelected;
}

}  // namespace game
