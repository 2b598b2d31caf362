#pragma once
// The bubble over the reviewer while he waits at the King: its fill counts his stay down, and at
// its end he leaves. A tap on it opens the reviewer's panel (Touch_Tap's reviewer tap).
#include "engine/core/event.h"
#include "game/presentation/base_bubble.h"

namespace game {

class ReviewManBubble : public Base_Bubble {
public:
    using OnReviewmanBubbleTimeout = eng::StaticEvent<ReviewManBubble*>;
    static OnReviewmanBubbleTimeout onReviewmanBubbleTimeout;

    void OnTimeOut() override;
};

}  // namespace game
