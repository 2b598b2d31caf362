#pragma once
// A built decoration produces a small bonus: its looks advance over one production period, then
// a bubble and one more pick-up icon per period appear; a tap collects them into storage.
// Nothing of the production is saved.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/base_scriptable_object.h"
#include "game/foundation/design_items.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/shared_types.h"
#include "game/world/site_node.h"

namespace game {

class Decoration_Bonus : public eng::Component, public Holder_Access {
public:
    std::vector<eng::Ref<eng::Entity>> resource_Scale_Animations;  // the pick-up icons
    const BonusDecoration_Data* decoration_Data = nullptr;
    eng::Ref<eng::SpriteRenderer> decorRenderer;
    eng::Ref<eng::Entity> fireObject;
    eng::Ref<Site_Node> object_Resources;
    float timerToPop = 0;
    float currentTimerToPop = 0;
    int minDrop = 0;
    int maxDrop = 0;
    Currency_Type currency_Type = Currency_Type::Food;
    Sprite icon;
    eng::Ref<eng::Entity> objBubble;
    eng::Vec3 addedPoofPositon;
    int currentState = 0;
    int prevState = 0;
    int stateCount = 0;

    // Set-up once the design links above are in place.
    void SetUp();
    void SetUpSettingsData(Scriptable_Object_Holder& holder);
    void ChangeStage(int stage);
    void StartIdleCoroutine();
    void Collect();
    // A tap on the decoration, while it is built; its bubble has a listener of its own.
    void Touch_Tap_onDecorationBonusTap(eng::Entity* tapped);
    void World_Controller_onInit() { RestartIfBuilt(); }
    int ShownIcons() const;

private:
    eng::Routine Produce();
    void RestartIfBuilt();
    eng::RoutineHandle idleCoroutine;
};

// On a decoration's bubble: a tap on it collects for the decoration.
class Decoration_Bonus_Tap_Listener : public eng::Component {
public:
    eng::Ref<Decoration_Bonus> decoration_Bonus;
    void OnCreate() override;
};

}  // namespace game
