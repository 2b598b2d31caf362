#pragma once
// Objects of a node that show while the node is targeted by workers. The node turns them on
// when it is marked, finished or a farm plot starts over, and off when it is unmarked.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class Object_Resources_Enable_When_Targeted : public eng::Component {
public:
    using NoArg = eng::Event<>;

    std::vector<eng::Ref<eng::Entity>> objToEnable;
    NoArg onTargeted;  // every turn-on, also when already on

    void OnCreate() override { TurnOnOff(false); }
    void TurnOnOff(bool isOn) {
        for (const eng::Ref<eng::Entity>& o : objToEnable)
            if (o) o->SetActive(isOn);
        if (isOn) onTargeted();
    }
};

}  // namespace game
