/*
 * Lets the base bubble finish its own timeout, then reports which bubble ran out.
 */
#include "game/visitors/review_man_bubble.h"

namespace game {

ReviewManBubble::OnReviewmanBubbleTimeout ReviewManBubble::onReviewmanBubbleTimeout;

void ReviewManBubble::OnTimeOut() {
    Base_Bubble::OnTimeOut();
    onReviewmanBubbleTimeout.Invoke(this);
}

}  // namespace game
