/*
 * Moves the scroll view frame by frame from where it stands to one end, interpolating between the
 * two positions.
 */
#include "game/presentation/auto_scroll.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace game {

void Auto_Scroll::Begin(int type) {
    // Stored first, because Vertical() reads it to pick the axis of the start position.
    autoScrollType = type;
    if (scrollRect)
        currentPos = Vertical() ? scrollRect->verticalNormalizedPosition() : scrollRect->horizontalNormalizedPosition();
    currentLerpTimer = 0;
    isScrolling = true;
}

void Auto_Scroll::OnUpdate() {
    if (!isScrolling) return;
    currentLerpTimer += eng::Time::Get().deltaTime;
    const float target = autoScrollType == Top || autoScrollType == Left ? 1.0f : 0.0f;
    // With 0.25 of 0.5 seconds gone this gives 0.5, half the way. A zero duration skips the
    // division and arrives on the first update.
    const float t = lerpTimer > 0 ? currentLerpTimer / lerpTimer : 1.0f;
    const float pos = eng::Lerp(currentPos, target, t);
    if (scrollRect) {
        if (Vertical()) scrollRect->SetVerticalNormalizedPosition(pos);
        else scrollRect->SetHorizontalNormalizedPosition(pos);
    }
    if (currentLerpTimer >= lerpTimer) isScrolling = false;
}

}  // namespace game
