#pragma once
// Objects of a site that show once its land is cleared, optionally only after the node was
// targeted; a finished building may switch them off for good, and then later "on" requests are
// ignored until an "off" stores a temporary switch again.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/world/site_node.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Object_Resources_Clean_Detector;
class Object_Resources_Enable_When_Targeted;
class Object_Resources_Invisible_Built;

class Object_Resources_Enable_After_Cleaned_Up : public eng::Component {
public:
    static constexpr int kSortingOrder = 6;

    std::vector<eng::Ref<eng::Entity>> objToEnable;
    bool isNeedTargetedFirst = false;
    bool permanenentVisibleAfterBuilt = false;
    bool isPermanentTurnOff = false;
    eng::Ref<Object_Resources_Clean_Detector> cleanDetector;
    eng::Ref<Object_Resources_Enable_When_Targeted> targetedDetector;
    bool isTargeted = false;
    eng::Ref<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;  // forced visible once targeted

    // Once the designer links above are in place: hides the objects and listens to the links.
    void SetUp();
    void TurnOnOff(bool isOn, bool isPermanentTurnOff);
    bool m_IsTargeted() const { return isTargeted; }
    Site_Node* m_ObjectResource();
    Object_Resources_Invisible_Built* m_ObjectResourceInvis();

private:
    void OnTargeted();
    void OnCleaned();
    eng::Ref<Site_Node> objRes;
    eng::Ref<Object_Resources_Invisible_Built> objResInvis;
};

}  // namespace game
