#include "game/presentation/message_bubble.h"

#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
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

void Bubble_Height::SetHeight(float h) {
    height = h;
    if (rectTransform) rectTransform->anchoredPosition = {0, height};
}

}  // namespace game
