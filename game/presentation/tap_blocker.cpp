#include "game/presentation/tap_blocker.h"

#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/game_settings.h"
#include "game/presentation/base_panel.h"

namespace game {

void Tap_Blocker::OnCreate() {
    SetInstance();
    // A panel that shows clears the overlay at once; the pending call still moves it home.
    Listen(Base_Panel::onShowPanel, [this] {
        if (objTapBlock) objTapBlock->SetActive(false);
    });
}

void Tap_Blocker::BlockNow(eng::Entity& parentTo, float timer) {
    if (IsAutomaticOrder()) return;
    if (!objTapBlock) return;
    CancelCall(hideCall_);
    objTapBlock->transform().SetParent(&parentTo.transform(), false);
    objTapBlock->transform().SetAsLastSibling();
    CoverScreen(parentTo);
    RaiseAboveAll();
    objTapBlock->SetActive(true);
    hideCall_ = CallLater(timer, [this] { OnHideBlocker(); });
}

void Tap_Blocker::OnHideBlocker() {
    if (!objTapBlock) return;
    objTapBlock->SetActive(false);
    objTapBlock->transform().SetParent(&transform().root(), false);
}

void Tap_Blocker::RaiseAboveAll() {
    // Its own sort order lifts it over the elements drawn after parentTo as well.
    auto* canvas = objTapBlock->GetComponent<eng::Canvas>();
    if (!canvas) canvas = &objTapBlock->AddComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = kSortOrder;
}

void Tap_Blocker::CoverScreen(eng::Entity& parentTo) {
    auto* rect = objTapBlock->GetComponent<eng::UIRect>();
    if (!rect) return;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    std::optional<eng::UIPlacement> parent = eng::PlacementOf(parentTo);
    if (!parent) {
        rect->SetOffsetMin({-kMargin, -kMargin});
        rect->SetOffsetMax({kMargin, kMargin});
        return;
    }
    // The screen's corners in the parent's units, relative to the parent's own corners.
    const auto& screen = world().Service<eng::Screen>();
    eng::Vec2 lo = parent->frame.Unmap({0, 0});
    eng::Vec2 hi = parent->frame.Unmap({static_cast<float>(screen.width()), static_cast<float>(screen.height())});
    const eng::Rect& r = parent->rect;
    rect->SetOffsetMin({lo.x - r.x - kMargin, lo.y - r.y - kMargin});
    rect->SetOffsetMax({hi.x - r.xMax() + kMargin, hi.y - r.yMax() + kMargin});
}

}  // namespace game
