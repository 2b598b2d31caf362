#pragma once
// The raider's own part: the workers it attacks in turn, the scare bubble the player taps to
// drive it off, and the one-time tap hint; and the pool raiders come from and return to.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/presentation/pooling.h"

namespace game {

class Beast;
class Worker_Hurt;

class Aggressive_Beast : public eng::Component, public Holder_Access {
public:
    static constexpr float kTapHintShift = 7;  // along z
    // The pointing finger over the first raider and its end, for the tutorial's tap hint to
    // follow: target, offset, follow.
    using OnShowTapHint = eng::StaticEvent<eng::Entity&, eng::Vec3, bool>;
    using NoArg = eng::StaticEvent<>;
    static OnShowTapHint onShowTapHint;
    static NoArg onHideTapHint;

    std::vector<eng::Ref<Worker_Hurt>> worker_Hurts;  // the victims in attack order
    eng::Ref<eng::Entity> objScareBeast;              // the scare bubble, the tap target
    std::vector<eng::Ref<eng::Entity>> bubbleObjs;

    void ShowAttackBubble();
    void HideAttackBubble();
    bool IsAttackBubbleShown() const { return objScareBeast && objScareBeast->activeSelf(); }
    void SetBubbleActive(bool isActive);
    // Once per save, at the first raider's first attack.
    void ShowAggBeastTutorial(Beast* beast);
    void HideAggBeastTutorial();
};

// Raiders are never destroyed: an idle one is taken again, or a new one made under the world's
// drop parent.
class Aggressive_Beast_Pooling : public Template_Pooling<Aggressive_Beast_Pooling> {
public:
    static constexpr const char* kRaiderTemplate = "Aggressive_Beast";

    eng::Entity* GetUnusedObject() override;
    eng::Entity* AddNewObject() override;
};

}  // namespace game
