#include "game/presentation/message_bubble.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace game {

void Timed_Bubble::Apply(bool isActive, float timer) {
    showTimer = isActive ? timer : 0;
    if (objBubblePointLeft) objBubblePointLeft->SetActive(isActive);
    entity().SetActive(isActive);
    StopRoutine(showTimerCoroutine);
    if (isActive && showTimer > 0) showTimerCoroutine = StartRoutine(Countdown());
}

eng::Routine Timed_Bubble::Countdown() {
    while (showTimer > 0) {
        showTimer -= eng::Time::Get().deltaTime;
        co_await eng::NextFrame{};
    }
    HideByTimer();
}

void Message_Bubble::SetMessageBubble(bool isActive, const std::string& text, float timer) {
    Apply(isActive, timer);
    for (auto& t : txts)
        if (t) t->text = text;
}

void Emoji_Bubble::SetEmojiBubble(bool isActive, EmojiType emojiType, float timer, float scale, float height) {
    const Icon_Data* item = emojiType == EmojiType::Sad ? &SadEmoji : emojiType == EmojiType::Idle ? &IdleEmoji : nullptr;
    eng::SpritePtr icon;
    if (item && !item->icon.empty()) icon = world().Service<eng::SpriteLibrary>().Find(item->icon);
    SetEmojiBubble(isActive, icon, timer, scale, height);
}

void Emoji_Bubble::SetEmojiBubble(bool isActive, eng::SpritePtr icon, float timer, float, float height) {
    Apply(isActive, timer);
    for (auto& img : imgs) {
        if (!img) continue;
        img->sprite = icon;
        if (auto* rect = img->entity().GetComponent<eng::UIRect>()) rect->anchoredPosition = {0, height};
    }
}

namespace {

// The pivot along one axis that keeps a box of size pixels, hung at point, margin pixels inside
// 0..screen: the middle where it fits, else as near it as keeps the box in (past the box's own
// edge when the point is off the screen: a line is read even when its speaker is out of view);
// a box larger than the screen is centred on it.
float PivotInView(float point, float size, float screen, float margin) {
    if (size <= 0) return 0.5f;
    const float atMost = (point - margin) / size;
    const float atLeast = 1 - (screen - margin - point) / size;
    return atLeast <= atMost ? std::clamp(0.5f, atLeast, atMost) : (atMost + atLeast) / 2;
}

}  // namespace

void Bubble_In_View::KeepInView() {
    eng::Canvas* canvas = entity().GetComponent<eng::Canvas>();
    eng::UIRect* rect = entity().GetComponent<eng::UIRect>();
    const eng::Camera* cam = canvas ? (canvas->worldCamera ? canvas->worldCamera.get() : eng::Camera::Main()) : nullptr;
    if (!cam || !rect) return;
    const eng::UIFrame frame = canvas->RootPlacement().frame;
    const eng::Vec2 size{rect->sizeDelta.x * frame.scale.x, rect->sizeDelta.y * frame.scale.y};  // pixels
    const eng::Vec2 screen{static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
    rect->pivot = {PivotInView(frame.origin.x, size.x, screen.x, margin),
                   PivotInView(frame.origin.y, size.y, screen.y, margin)};
}

void Bubble_Height::SetHeight(float h) {
    height = h;
    if (rectTransform) rectTransform->anchoredPosition = {0, height};
}

}  // namespace game
