#pragma once
// How much lies at the King's feet: his look (his sprite and the loot piles before him) grows with
// the floor total by the design's tiers,
// his animator shows "something to collect", and after a while a collect bubble asks for a tap.
// A tap that collects stops the wait; the next delivery that lifts the tier starts a new one.
// While an away income waits, its piles stand in for the King and the bubble asks for them.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class King_Sprite_Changer : public eng::Component, public Holder_Access {
public:
    static constexpr const char* kKey = "key";
    static constexpr int kKeyNormal = 0;
    static constexpr int kKeyCollect = 2;
    static constexpr float kFirstStartExtra = 5;  // s added to twice the hint time before the intro ended

    bool cutsceneEnded = false;
    eng::Ref<eng::Entity> objPassiveIncomePiles;
    int currentTier = 0;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<eng::SpritePtr> sprites;  // by tier; 0 = nothing on the floor
    // The loot lying at his feet: pile i shows from tier i + 1 on, so it grows with the tier.
    std::vector<eng::Ref<eng::Entity>> objLootPiles;
    eng::Ref<eng::Animator> kingAnim;
    eng::Ref<eng::Entity> objCollectBubble;
    eng::Ref<eng::Entity> objNormalHintIcon, objPassiveIncomeHintIcon;
    float hintTimer = 0;

    void OnCreate() override;
    void Refresh();
    // The look on the King of the play scene; null without a King.
    static King_Sprite_Changer* OfKing(const eng::World& world);
    // The away-income panel (visitors) tells it when the pile shows or goes.
    void Passive_Income_Panel_onPileChange(bool isShow);
    // The daily visitor's notices (visitors) were tapped away: a showing collect bubble pops in anew.
    void Dailyman_Text_Hint_onKingSpeechDone();
    bool IsHintRunning() const { return hint_.IsRunning(); }

private:
    eng::Routine HintTimer();
    void SetKey(int key);
    void ShowLoot(int tier);
    void StopHint();

    eng::RoutineHandle hint_;
};

}  // namespace game
