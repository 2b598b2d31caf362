#pragma once
// Follows a moving actor (a visitor, a raiding beast, an actor of the intro): once per period it
// places one of its two mask objects at the actor, which clears the fog picture along the way,
// and shows the fog objects near the actor for two periods only. An actor standing still keeps
// what it revealed shown until it is turned off.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace eng {
class Collider;
}

namespace game {

class Fog_Of_War_Object_SetActive;

class Fog_Of_War_Temporary_Revealer : public eng::Component {
public:
    static constexpr int kMaskObjects = 2;

    std::vector<eng::Ref<Fog_Of_War_Object_SetActive>> tmpRevealObjs;   // shown by passes of mask 0
    std::vector<eng::Ref<Fog_Of_War_Object_SetActive>> tmpRevealObjs2;  // shown by passes of mask 1
    int revealStackCount = 0;
    int revealStackToTurnOffCount = 0;
    float timer = 1;
    float saveTimer = 0;
    float scale = 0;  // radius of a pass's search
    eng::Ref<eng::Entity> followObj;
    bool isStayStill = false;
    bool isRevealTree = false;
    bool isTurnOff = false;
    std::vector<eng::Ref<eng::Entity>> objsRevealer;  // the mask objects, children of the revealer

    void OnUpdate() override;

    float m_ColliderDetectRange() const { return scale; }
    void TemporaryReveal(eng::Entity* followObj, float scale, bool isStayStill, float targetTimer, bool isRevealTree,
                         bool isNotTurnOffObjsRevealer);
    void TurnOff();

private:
    void Pass();
    void RevealAround(eng::Vec3 pos, std::vector<eng::Ref<Fog_Of_War_Object_SetActive>>& list);
    bool IsListed(const Fog_Of_War_Object_SetActive* obj) const;
    void HideCycle();
    static void Hide(std::vector<eng::Ref<Fog_Of_War_Object_SetActive>>& list, bool lastFirst);

    std::vector<eng::Collider*> near_;  // a pass's search, kept so that a pass allocates nothing
};

}  // namespace game
