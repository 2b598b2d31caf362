#pragma once
// Speech and emoji bubbles over a figure, each with its own countdown of plain frame time; a
// bubble shown with no time stays until it is hidden. `m_IsUsing` while time is left.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_items.h"

namespace game {

// What both bubbles share: the pointer, the time left and the countdown that hides them.
class Timed_Bubble : public eng::Component {
public:
    eng::Ref<eng::Entity> objBubblePointLeft;
    float showTimer = 0;
    eng::RoutineHandle showTimerCoroutine;

    bool m_IsUsing() const { return showTimer > 0; }

protected:
    // Shows or hides the bubble and its pointer and restarts the countdown when time is given;
    // a bubble set again drops its old countdown, so one shown with no time is not cut short.
    void Apply(bool isActive, float timer);
    virtual void HideByTimer() = 0;

private:
    eng::Routine Countdown();
};

class Message_Bubble : public Timed_Bubble {
public:
    std::vector<eng::Ref<eng::Text>> txts;

    void SetMessageBubble(bool isActive, const std::string& text = "", float showTimer = 0);

private:
    void HideByTimer() override { SetMessageBubble(false, "", 0); }
};

class Emoji_Bubble : public Timed_Bubble {
public:
    enum class EmojiType { None = 0, Idle = 1, Sad = 2 };

    std::vector<eng::Ref<eng::Image>> imgs;
    Icon_Data IdleEmoji, SadEmoji;

    // The design item's base icon (world 0) for the type; scale has no effect.
    void SetEmojiBubble(bool isActive, EmojiType emojiType, float showTimer = 0, float scale = 1, float height = 0);
    void SetEmojiBubble(bool isActive, eng::SpritePtr icon = nullptr, float showTimer = 0, float scale = 1,
                        float height = 0);

private:
    void HideByTimer() override { SetEmojiBubble(false, nullptr, 0, 1, 0); }
};

// Keeps a world-space bubble on the screen: over a figure near or past an edge its box slides
// along (its pivot moves) so the whole box stays in view, margin pixels from the edge. On the
// canvas's entity; does nothing elsewhere.
class Bubble_In_View : public eng::Component {
public:
    float margin = 8;  // screen pixels

    void OnLateUpdate() override { KeepInView(); }
    void KeepInView();
};

// Lifts a bubble to a height above its anchor.
class Bubble_Height : public eng::Component {
public:
    eng::Ref<eng::UIRect> rectTransform;
    float height = 0;

    void SetHeight(float h);
    void OnStart() override { SetHeight(height); }
};

}  // namespace game
